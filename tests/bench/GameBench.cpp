// The real game, played to each of its screens. docs/performance.md has the budgets.

#include <ranges>

#include "bench/FrameCosts.h"
#include "engine/platform/Device.h"
#include "engine/platform/SystemEvents.h"
#include "engine/platform/SystemLog.h"
#include "engine/scene/Scene.h"
#include "game/night/GameEventBus.h"
#include "game/night/NightGameAutoPlayer.h"
#include "game/night/NightGameManager.h"
#include "playtest/Playtest.h"
#include "support/VirtualDisplay.h"

namespace afterhours {
namespace {

constexpr PixelSize FullHd{1920, 1080};
constexpr PixelSize SmallHd{1280, 720};

// The play scripts that lead to each screen.
const std::map<std::string, std::string> Screens{
    {"selection", "see @EnterDLC"},
    {"menu", "include common/menu.play"},
    {"settings", "include common/menu.play\ntap @Settings"},
    {"achievements", "include common/menu.play\ntap @OpenAchievements"},
    {"dialogue", "include common/start-normal.play\nsee @Continue\nwait 4"},
    {"shop", "include common/start-fast.play"},
    {"bag", "include common/start-night.play\ntap @Bag"},
    {"search", "include common/start-search.play"},
    {"night", "include common/fullest-night.play"},
    {"night-talk", "include common/fullest-night.play\ntap @NextView\ntap @铁罐\nwait 3"},
    {"door-talk", "include common/start-night.play\nconsole \"Character 领桨 加入敲门队列\"\ntap @Door\nwait 3"},
    {"raid",
     "include common/start-night.play\nconsole \"Character 领桨 加入敲门队列\"\nbot refuse-knocks\ninclude "
     "common/raid.play"},
    {"novel-menu", "include common/novel-menu.play"},
    {"novel", "include common/novel-menu.play\ntap \"开始故事\"\nwait 6"},
    {"match", "include common/novel-menu.play\ninclude common/novel-to-match.play"},
};

// Times every frame, and notes those in which a scene was loaded.
class FrameWatch : public Object {
public:
    FrameWatch() {
        // Names gather here until the end of the frame, when Note takes them.
        Scenes::OnLoaded().Subscribe(this, [this](Scene& scene, LoadMode) { loaded.push_back(scene.Name()); });
        Routines::Start(*this, Watch());
    }
    // The routine writes to this object's members, so it is stopped before they go.
    ~FrameWatch() override { Routines::StopAll(*this); }

    Figures loads;
    double longestOtherFrame = 0;

private:
    Routine Watch() {
        while (true) {
            const double start = WallMilliseconds();
            co_await EndOfFrame();
            Note(WallMilliseconds() - start);
        }
    }

    // The test comes before the exchange empties the list, so a frame with a load never counts as
    // an other frame. If two scenes load in one frame, both are given its whole time.
    void Note(double time) {
        if (loaded.empty()) longestOtherFrame = std::max(longestOtherFrame, time);
        // try_emplace keeps the first time: a scene that took 80 ms and later loads again in 5 ms
        // stays at 80.
        for (const std::string& scene : std::exchange(loaded, {})) loads.try_emplace(scene + "_ms", time);
    }

    std::vector<std::string> loaded;
};

// The game in a window that fills a display of its own.
struct WindowedGame {
    explicit WindowedGame(PixelSize size) : display(size) {
        Display::SetResolution(size.width, size.height, true);
        player.Step();
        PumpSystemEvents();
    }

    // The added wait lets the screen settle before anything is measured. An unknown name makes
    // at() throw, which fails the row.
    void GoTo(const std::string& screen) { player.Run(Screens.at(screen) + "\nwait 2"); }
    // The function holds a pointer to this game and must not outlive it.
    std::function<void()> Stepper() {
        return [this] { player.Step(); };
    }

    // Declared before the player, so that the display is ready when the window opens and is taken
    // down after it.
    VirtualDisplay display;
    Playtest player{{.inWindow = true}};
};

Figures Launch() {
    // Comes before the clock starts, so the display server's own start is not counted. The child
    // process inherits the environment set here and so finds the display.
    const VirtualDisplay display(FullHd);
    const TempFolder data;
    const double start = WallMilliseconds();
    const MutedErrorOutput withoutItsLog;
    const ChildProcess game({Device::ProgramFolder() / "afterhours", "--data-dir", data.Path()});
    // Polls every 2 ms or so, which bounds how finely the launch is timed. The game is ended when
    // this function returns, after the figure has been taken.
    display.AwaitPicture();
    return {{"first_picture_ms", WallMilliseconds() - start}};
}

Figures MemoryAt720(const std::string& screen) {
    // Report gives the row a process of its own, so the peak covers this screen and the way to it,
    // and no other row.
    WindowedGame game(SmallHd);
    game.GoTo(screen);
    return {{"peak_MiB", PeakMebibytes()}};
}

Figures VisitScreen(const std::string& screen) {
    WindowedGame game(FullHd);
    game.GoTo(screen);
    Figures figures = MeasureWholeFrames(game.Stepper());
    // merge would keep the earlier value if a name came twice, but the two sets of names do not
    // overlap.
    figures.merge(MeasureWaiting([&](FramePacer& pacer) { game.player.TakeTurn(pacer); }));
    // Read last, so that the peak includes the frames measured above.
    figures["peak_MiB"] = PeakMebibytes();
    return figures;
}

// Each scene on the way is loaded for the first time; its frame is timed from the request to the picture.
Figures LoadsOnTheWayTo(const std::string& screen) {
    WindowedGame game(FullHd);
    // Made after the game, so scenes loaded in the game's constructor are not among the figures,
    // and destroyed before it.
    FrameWatch watch;
    game.GoTo(screen);
    watch.loads["longest_other_frame_ms"] = watch.longestOtherFrame;
    return watch.loads;
}

Figures UpdatesOfFullestNight() {
    Playtest player;
    // Playing up to the night happens outside the timed frames.
    player.Run(Screens.at("night"));
    return MeasureUpdates([&] { player.Step(); });
}

// The sweeper is kept out, so that it lasts until two o'clock.
Figures WholeNight() {
    struct Doorstop : Object {
        void Hold(SweeperBreakInEvent& event) { event.Cancel(); }
    } doorstop;
    // The clock starts before the game is built, so cpu_ms also holds its start and the script
    // that leads to the night.
    const double start = ProcessorMilliseconds();
    Playtest player;
    player.Run("include common/start-night.play");
    GameEventBus::Subscribe(&doorstop, &Doorstop::Hold);
    NightGameAutoPlayer::Instance->StartAutoPlay();
    constexpr float LongestNight = 3 * 3600;
    // The ending has to be locked within LongestNight, 3 * 3600 = 10,800.
    player.Await(
        "an ending", [] { return NightGameManager::Instance->IsEndingLocked(); }, LongestNight);
    return {{"cpu_ms", ProcessorMilliseconds() - start}, {"turns", NightGameManager::Instance->CurrentTurn()}};
}

void ReportEach(const std::string& kind, const auto& screens, Figures (*measure)(const std::string&)) {
    // The lambda copies the screen and the function, because the measurement runs long after this
    // loop has ended. Names come out like "memory-720p/menu".
    for (const auto& screen : screens) Report(kind + "/" + screen, [=] { return measure(screen); });
}

// Runs while the program's globals are initialised. It reads Screens, which is safe to do because
// Screens is defined earlier in this file and so is initialised first.
const bool gameRows = [] {
    Report("launch", Launch);
    ReportEach("memory-720p", std::array{"menu", "dialogue"}, MemoryAt720);
    ReportEach("screen", std::views::keys(Screens), VisitScreen);
    ReportEach("load", std::array{"settings", "dialogue", "search", "night", "match"}, LoadsOnTheWayTo);
    Report("night/update", UpdatesOfFullestNight);
    return Report("night/whole", WholeNight);
}();

}  // namespace
}  // namespace afterhours
