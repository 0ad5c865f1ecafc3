#include "engine/app/Application.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemEvents.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Classes.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Ui.h"
#include "engine/video/VideoPlayer.h"

namespace afterhours {
namespace {

constexpr int AmbientRateInSoftware = 12;

// Pictures are decoded, halved and uploaded through buffers of megabytes. Once one such buffer is freed, the C library
// would take the next ones of that size from its heap instead of mapping each on its own, and a heap keeps what is
// freed in its middle: on the way to the match, that was 190 MiB of 440. Above a megabyte, each buffer is mapped on
// its own and given back whole.
void GiveBackLargeBuffers() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

std::filesystem::path AssetFolder(const AppOptions& options) {
    return options.assetFolder.empty() ? Device::ProgramFolder() / "assets" : options.assetFolder;
}

void OpenWindow(const AppOptions& options, const GameDefinition& game) {
    StartService<Window>(Window::Options{game.title, options.headless, {options.displayWidth, options.displayHeight}});
    if (options.android) Device::Pretend(true, true);
    if (options.headless) return;
    if (Service<Window>().DrawsInSoftware()) Time::SetAmbientRate(AmbientRateInSoftware);
    if (const auto icon = Picture::Load(game.iconPicture)) Service<Window>().SetIcon(*icon->GetSurface()->Read());
}

}  // namespace

Application::Application(const AppOptions& options, const GameDefinition& game)
    : headless(options.headless), withDataFolder(!options.withoutDataFolder) {
    GiveBackLargeBuffers();
    StartService<AssetLibrary>(AssetFolder(options));
    if (withDataFolder) Files::Open(options.dataFolder);
    OpenWindow(options, game);
    if (options.seed) Random::Seed(*options.seed);
    if (!headless) Audio::OpenDevice();

    Classes& classes = Service<Classes>();
    RegisterRenderClasses(classes);
    RegisterUiClasses(classes);
    Audio::RegisterClasses(classes);
    Physics::RegisterClasses(classes);
    VideoPlayer::RegisterClasses(classes);
    Notify(game.registerClasses, classes);

    Notify(game.beforeFirstScene);
    if (game.firstScene.empty()) return;
    const Value& roots = Service<AssetLibrary>().Yaml("scenes/" + game.firstScene + ".yaml");
    Service<Stage>().LoadNow(game.firstScene, roots, LoadMode::Single);
}

Application::~Application() {
    Lifecycle::AnnounceQuit();
    Service<Stage>().DestroyEverything();
    if (withDataFolder) Preferences::Save();
}

void Application::Run() {
    FramePacer pacer;
    while (!Device::IsQuitRequested()) TakeTurn(pacer);
}

void Application::TakeTurn(FramePacer& pacer) {
    const float seconds = pacer.WaitForNextFrame();
    for (const SystemEvent event : PumpSystemEvents()) {
        if (event == SystemEvent::Paused || event == SystemEvent::Resumed) {
            SetPaused(event == SystemEvent::Paused);
        } else {
            Lifecycle::AnnounceFocus(event == SystemEvent::FocusGained);
        }
    }
    if (paused) {
        pacer.NoteFrame(false, false);
        return;
    }
    Step(seconds);
    const bool stepped = Time::AmbientStepped();
    const bool moved = !Input::IsQuiet() || Audio::ChangedThisFrame() || (presented.changed && !stepped);
    const bool explained = ambientDamage.Explains(stepped, presented.changed, presented.parts);
    pacer.NoteFrame(moved, presented.changed && !explained);
}

// A phone may end a game in the background without another word.
void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    Audio::SetSuspended(paused);
    Lifecycle::AnnouncePause(paused);
    if (paused) Preferences::Save();
}

void Application::Step(float seconds) {
    Lifecycle& lifecycle = Service<Lifecycle>();
    Time::Advance(seconds);
    Input::BeginFrame();
    Service<Stage>().ServeRequests();

    Physics::RunFixedSteps([&] { lifecycle.RunFixedUpdates(); });

    lifecycle.RunFirstFrames();
    // Not earlier, so that a new scene has set itself up before it is first clicked.
    Pointers::Update();
    lifecycle.RunUpdates();
    Routines::ResumeAfterUpdate();
    // What was made during this frame sets itself up before it is first seen.
    lifecycle.RunFirstFrames();
    lifecycle.RunLateUpdates();
    UpdateLayouts();
    Audio::Update();

    presented = headless ? PresentedFrame{} : PresentFrame();
    Routines::ResumeAtEndOfFrame();
    lifecycle.EndFrame();
}

}  // namespace afterhours
