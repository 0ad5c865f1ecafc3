#include "engine/app/Application.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Classes.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"

namespace afterhours {
namespace {

std::filesystem::path AssetFolder(const AppOptions& options) {
    if (!options.assetFolder.empty()) return options.assetFolder;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace

Application::Application(const AppOptions& options, const GameDefinition& game) : headless(options.headless) {
    StartService<AssetLibrary>(AssetFolder(options));
    Files::Open(options.dataFolder);
    if (options.seed) Random::Seed(*options.seed);
    if (!headless) Audio::OpenDevice();

    Classes& classes = Service<Classes>();
    Audio::RegisterClasses(classes);
    Physics::RegisterClasses(classes);
    Notify(game.registerClasses, classes);

    Notify(game.beforeFirstScene);
    if (game.firstScene.empty()) return;
    const Value& roots = Service<AssetLibrary>().Yaml("scenes/" + game.firstScene + ".yaml");
    Service<Stage>().LoadNow(game.firstScene, roots, LoadMode::Single);
}

Application::~Application() {
    Lifecycle::AnnounceQuit();
    Service<Stage>().DestroyEverything();
    Preferences::Save();
}

void Application::Step(float seconds) {
    Lifecycle& lifecycle = Service<Lifecycle>();
    Time::Advance(seconds);
    Service<Stage>().ServeRequests();

    Physics::RunFixedSteps([&] { lifecycle.RunFixedUpdates(); });

    lifecycle.RunFirstFrames();
    lifecycle.RunUpdates();
    Routines::ResumeAfterUpdate();
    // What was made during this frame sets itself up before it is first seen.
    lifecycle.RunFirstFrames();
    lifecycle.RunLateUpdates();
    Audio::Update();

    Routines::ResumeAtEndOfFrame();
    lifecycle.EndFrame();
}

}  // namespace afterhours
