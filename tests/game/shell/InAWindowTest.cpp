#include <fstream>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SystemEvents.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Pointers.h"
#include "game/night/door/TurnEventManager.h"
#include "playtest/Playtest.h"
#include "support/VirtualDisplay.h"

namespace afterhours {
namespace {

// The game in a window that fills an X server of its own.
class InAWindow : public testing::Test {
protected:
    InAWindow() {
        Display::SetResolution(1920, 1080, true);
        player.Step();
        PumpSystemEvents();
    }

    VirtualDisplay display{{1920, 1080}};
    Playtest player{{.inWindow = true}};
};

// It is drawn in software, so only the parts of the screen that change are drawn again; what the screen shows after a
// while must still be what a frame drawn whole shows.
class InAWindowTest : public InAWindow, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

INSTANTIATE_TEST_SUITE_P(
    Screens, InAWindowTest,
    testing::Values(std::pair{"shop", "include common/start-fast.play"},
                    std::pair{"night", "include common/fullest-night.play"},
                    std::pair{"night-talk", "include common/fullest-night.play\ntap @NextView\ntap @铁罐\nwait 3"}),
    [](const auto& screen) {
        std::string name = screen.param.first;
        std::erase(name, '-');
        return name;
    });

TEST_P(InAWindowTest, ShowsWhatAWholeFrameShows) {
    player.Run(GetParam().second);
    FramePacer pacer;
    for (const auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < std::chrono::seconds(2);)
        player.TakeTurn(pacer);
    EXPECT_EQ(display.PixelsOff(Screenshot()), 0);
}

// Clicks of the X server's own pointer, sent by another program while the game runs in real time, as a player clicks on
// through lines to where a choice comes up and goes on clicking for a while. None of these clicks chooses; one after a
// reader's pause does.
class QuickClicksInAWindowTest : public InAWindow {
protected:
    // Plays on in real time until the clicks have been sent and heard.
    void Click(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess clicker(command);
        FramePacer pacer;
        while (!clicker.HasEnded()) player.TakeTurn(pacer);
        for (int frame = 0; frame < 10; ++frame) player.TakeTurn(pacer);
    }

    // Where the pointer of the X server is to go for a point of the screen.
    static std::vector<std::string> MoveTo(Vec2 point) {
        return {"mousemove", Format("{0:F0}", point.x), Format("{0:F0}", ScreenSize.y - point.y)};
    }

    // As a hand clicks, unevenly: the gaps run from the shortest to the longest, in an order of their own.
    static std::vector<std::string> UnevenClicks(int clicks, float shortestGap, float longestGap) {
        std::vector<float> gaps;
        for (int gap = 0; gap < clicks - 1; ++gap)
            gaps.push_back(Lerp(shortestGap, longestGap, static_cast<float>(gap) / static_cast<float>(clicks - 2)));
        RandomGenerator(5).Shuffle(gaps);
        std::vector<std::string> arguments{"click", "1"};
        for (const float gap : gaps) arguments.insert(arguments.end(), {"sleep", Format("{0:F2}", gap), "click", "1"});
        return arguments;
    }

    // Then a click after a reader's pause.
    void ClickAfterAPause() { Click({"sleep", Format("{0:F2}", Playtest::ReadersPause), "click", "1"}); }
};

TEST_F(QuickClicksInAWindowTest, ChooseNothingUntilAPause) {
    player.Run("include common/novel-menu.play\ntap \"开始故事\"\nbot read-novel\ntap \"其实我刚才在说梦话\"");
    const Target line = Target::Text("兵器乃武人之脸面");
    constexpr float LongestChapter = 300;
    const auto isReached = [&] {
        if (line.IsVisible()) return true;
        player.TryTap(Target::Tagged("Continue"));
        return false;
    };
    player.Await("the line before the choice", isReached, LongestChapter);
    std::vector<std::string> clicks = MoveTo(FindObject("FirstOfTwo", Inactive::Include)->GetTransform().Position());
    clicks.insert(clicks.end(), {"click", "--repeat", "10", "--delay", "100", "1", "sleep", "0.1", "click", "--repeat",
                                 "8", "--delay", "250", "1"});
    Click(clicks);
    EXPECT_TRUE(Target::Text("就决定是喵喵丸了").IsVisible());

    ClickAfterAPause();
    player.Run("see \"就它了\"");
}

// On a turn with nobody at the door, the player clicks it and goes on clicking, a little slower and as unevenly as a
// hand does, where the offer of a field mission comes up with its "先不派人"; none of those clicks answers the offer.
TEST_F(QuickClicksInAWindowTest, AnswerNoOfferUntilAPause) {
    player.Run("include common/start-night.play\nbot offer-with-torch");
    const Target sendNobody = Target::Text("先不派人");
    const Vec2 answer = sendNobody.Center().value();
    player.Run("tap \"再等等看\"");
    player.Await("the door to be ready again", [] { return TurnEventManager::Instance->IsDoorReady(); });
    const Vec2 door = Target::Named("Door").TapPoint().value();

    int pressesOnTheOffer = 0;
    Pointers::OnPress().Subscribe(FindObject("Door"),
                                  [&](SceneObject*) { pressesOnTheOffer += sendNobody.IsVisible(); });
    int answers = 0;
    const LogListener answered(
        [&](LogLevel, std::string_view line) { answers += line.find("玩家选择：先不派人") != std::string_view::npos; });
    std::vector<std::string> clicks = MoveTo(door);
    clicks.insert(clicks.end(), {"click", "1", "sleep", "0.3"});
    std::ranges::copy(MoveTo(answer), std::back_inserter(clicks));
    std::ranges::copy(UnevenClicks(20, 0.2f, 0.6f), std::back_inserter(clicks));
    Click(clicks);
    EXPECT_GE(pressesOnTheOffer, 3);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(sendNobody.IsVisible());

    ClickAfterAPause();
    EXPECT_EQ(answers, 1);
}

// The program itself, started as a player starts it from a desktop, on a data folder where nothing can be saved: it
// says why in a window of its own, the whole screen over, drawn with its own fonts, and waits for the player to quit.
TEST(StartupFailureInAWindowTest, SaysWhyInTheGamesOwnWindow) {
    const VirtualDisplay display({1280, 720});
    const TempFolder data;
    std::ofstream(data.Path() / "file") << "x";
    ChildProcess game({Device::ProgramFolder() / "afterhours", "--data-dir", data.Path() / "file/data"});
    display.AwaitPicture();
    // The title and the button are in the lamp's yellow, which no system's box of a message has.
    const auto yellow = [](Pixel pixel) { return pixel.r > 200 && pixel.g > 150 && pixel.b < 140; };
    Pixels shown = display.Shown();
    for (int wait = 0; wait < 100 && std::ranges::count_if(shown.data, yellow) < 2000; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shown = display.Shown();
    }
    EXPECT_GE(std::ranges::count_if(shown.data, yellow), 2000);
    for (const auto& [x, y] : {std::pair{2, 2}, {1277, 2}, {2, 717}, {1277, 717}}) {
        EXPECT_NE(shown.At(x, y), (Pixel{0, 0, 0, 255})) << "the backdrop covers the screen at " << x << ", " << y;
    }
    EXPECT_FALSE(game.HasEnded());
}

}  // namespace
}  // namespace afterhours
