/*
 * Runs an application for each test on a temporary asset folder that links to chosen parts of the
 * real assets. The constructor lays the links, SetUp starts the application through Restart, and
 * TearDown ends it and then expects that no problem was left untaken. In between, time passes only
 * in whole frames, through Step.
 */
#include "support/EngineTest.h"

#include "engine/platform/Device.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Stage.h"

namespace afterhours {

EngineTest::EngineTest() {
    // The game's own level data names classes that are not registered here.
    for (const char* part :
         {"art", "fonts", "music", "shaders", "sounds", "video", "templates/ui", "data/palette.yaml"}) {
        const std::filesystem::path link = assetFolder.Path() / part;
        // For templates/ui and data/palette.yaml this makes real parent folders, so nothing else
        // of templates or data is linked.
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(Device::ProgramFolder() / "assets" / part, link);
    }
}

void EngineTest::SetUp() {
    Restart();
}

void EngineTest::TearDown() {
    // Ended before the check, so that problems logged during shutdown count too.
    application.reset();
    EXPECT_EQ(TakeProblems(), "");
}

void EngineTest::Restart() {
    application.reset();
    application.emplace(options, GameDefinition{});
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) application->Step(FrameTime);
}

void EngineTest::RunFor(float seconds) {
    // Rounds to whole frames: 0.5 seconds is 30 steps.
    Step(RoundToInt(seconds / FrameTime));
}

Scene& EngineTest::LoadScene(std::string_view yaml, std::string name) {
    const Value roots = Value::ParseYaml(yaml, name + ".yaml");
    return Service<Stage>().LoadNow(std::move(name), roots, LoadMode::Additive);
}

void EngineTest::AddAssetFile(std::string relativePath, std::string text) {
    Service<AssetLibrary>().Override(std::move(relativePath), std::move(text));
}

SceneObject& EngineTest::Named(std::string_view name) {
    SceneObject* object = FindObject(name, Inactive::Include);
    if (!object) throw std::runtime_error(Format("there is no object named {0}", name));
    return *object;
}

std::string EngineTest::TakeProblems() {
    return std::exchange(problems, {});
}

}  // namespace afterhours
