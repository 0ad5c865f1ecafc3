/*
 * Prints the reason, then runs a bare Application that shows it until the player quits. The
 * failure scene is loaded between construction and Run, because the application that is built here
 * has no first scene of its own.
 */
#include "engine/app/StartupFailure.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Device.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace afterhours {

void LoadStartupFailureScreen(const std::string& scene, const std::string& message) {
    Service<Stage>().LoadNow(scene, Service<AssetLibrary>().Yaml("scenes/" + scene + ".yaml"), LoadMode::Single);
    // The message may hold a path, which is shown as it is.
    FindObject("Message")->GetInChildren<Label>()->text = Escaped(message);
    SceneObject& confirm = *FindObject("Confirm");
    confirm.Get<Button>()->onClick.Subscribe(&confirm, [] { Device::RequestQuit(); });
}

void ShowStartupFailure(AppOptions options, const GameDefinition& game, const std::string& message) {
    // Comes before anything that can throw, so that the reason is out even if no window opens.
    std::fprintf(stderr, "%s\n", message.c_str());
    options.withoutDataFolder = true;
    try {
        // With firstScene left empty the constructor returns before it loads a scene.
        Application application(options, {.title = game.title, .iconPicture = game.iconPicture});
        LoadStartupFailureScreen(game.failureScene, message);
        application.Run();
    } catch (const std::exception& error) {
        Log::Error("No window could show why the game cannot start: {0}", error.what());
    }
}

}  // namespace afterhours
