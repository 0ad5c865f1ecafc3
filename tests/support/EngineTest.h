#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace afterhours {

// A headless application without a game, on the real pictures, sounds and kit. A warning or error in the log fails the
// test unless the test takes it with TakeProblems.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.f / 60;

    EngineTest();
    void SetUp() override;
    void TearDown() override;

    // Ends the application and starts another on the same data folder.
    void Restart();
    void Step(int frames = 1);
    void RunFor(float seconds);

    // Loads the text of a scene file beside what is loaded, at once. Throws DataError.
    Scene& LoadScene(std::string_view yaml, std::string name = "Test");
    // Makes the text stand for an asset file, such as "templates/box.yaml", until the application ends.
    void AddAssetFile(std::string relativePath, std::string text);

    // By name, in any scene, active or not. Throws if there is none.
    static SceneObject& Named(std::string_view name);
    template <class T>
    static T& Named(std::string_view name) {
        return *Ref<T>(Named(name).Get<T>());
    }

    // The warnings and errors logged since the last call, one a line.
    std::string TakeProblems();

    TempFolder dataFolder;
    TempFolder assetFolder;
    AppOptions options{.assetFolder = assetFolder.Path(), .dataFolder = dataFolder.Path(), .headless = true, .seed = 1};
    std::optional<Application> application;

private:
    std::string problems;
    LogListener listener{[this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) problems.append(line).append("\n");
    }};
};

}  // namespace afterhours
