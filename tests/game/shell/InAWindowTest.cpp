#include "engine/platform/FramePacer.h"
#include "engine/platform/SystemEvents.h"
#include "engine/render/Screen.h"
#include "playtest/Playtest.h"
#include "support/VirtualDisplay.h"

namespace afterhours {
namespace {

// The game in a window that fills an X server of its own. It is drawn in software, so only the parts of the screen
// that change are drawn again; what the screen shows after a while must still be what a frame drawn whole shows.
class InAWindowTest : public testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    InAWindowTest() {
        Display::SetResolution(1920, 1080, true);
        player.Step();
        PumpSystemEvents();
    }

    VirtualDisplay display{{1920, 1080}};
    Playtest player{{.inWindow = true}};
};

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

}  // namespace
}  // namespace afterhours
