#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "engine/render/AmbientDamage.h"
#include "engine/render/Screen.h"

namespace afterhours {

class Classes;
class FramePacer;

// What the engine needs to know of the game that it runs.
struct GameDefinition {
    std::string title;
    std::string iconPicture;
    std::function<void(Classes&)> registerClasses;
    Callback beforeFirstScene;
    std::string firstScene;
    // Says why the game cannot start (StartupFailure.h), with engine widgets alone: a label `Message` and a button
    // `Confirm`.
    std::string failureScene;
};

struct AppOptions {
    std::filesystem::path assetFolder;  // Empty: "assets" beside the program.
    std::filesystem::path dataFolder;   // Empty: the per-user folder.
    // No window and no audio device; the caller steps the frames, and they are drawn only when a picture is asked for.
    bool headless = false;
    // The display that a headless run pretends to have.
    int displayWidth = 1920;
    int displayHeight = 1080;
    bool android = false;
    std::optional<std::uint64_t> seed;
    // Nothing is read or written in the data folder: for the screen that says why it cannot be used.
    bool withoutDataFolder = false;
};

// The running game: it starts the engine's services, turns the frame loop, and takes everything down again. The
// constructor throws std::runtime_error, with a message for the player, if the game cannot run here.
class Application {
public:
    Application(const AppOptions& options, const GameDefinition& game);
    ~Application();

    // Plays in real time until the player quits.
    void Run();
    // One frame in real time: waits for it, hears the system and steps.
    void TakeTurn(FramePacer& pacer);
    // One frame of the given length.
    void Step(float seconds);
    // The game goes to the background, or comes back.
    void SetPaused(bool value);

private:
    ServiceScope services;
    bool headless;
    bool withDataFolder;
    bool paused = false;
    PresentedFrame presented;  // In the last step.
    AmbientDamage ambientDamage;
};

}  // namespace afterhours
