/*
 * Plays the story, the shop with the search, and the night by script, and expects BadTargets to be
 * empty at two points in each, as the buttons on screen change along the way.
 */
#include "support/GameTest.h"
#include "support/Reach.h"

namespace afterhours {
namespace {

class ScreenEdgesTest : public GameTest {};

TEST_F(ScreenEdgesTest, TheStoryKeepsItsButtonsInReach) {
    Play("include common/start-normal.play\nwait 5\nstep 入住酒店\nsee not @Card\nsee @Auto\nwait 1");
    EXPECT_THAT(BadTargets(), testing::IsEmpty());
    Play("read\nsee \"保证不串寝！\"");
    EXPECT_THAT(BadTargets(), testing::IsEmpty());
}

TEST_F(ScreenEdgesTest, TheShopAndTheSearchKeepTheirButtonsInReach) {
    Play("include common/start-fast.play\nsee scene SnackShopScene\nwait 1");
    EXPECT_THAT(BadTargets(), testing::IsEmpty());
    Play("tap @PreviousView\ntap \"买好了，出发\"\nsee \"10:00 正式开始\"\nwait 1");
    EXPECT_THAT(BadTargets(), testing::IsEmpty());
}

TEST_F(ScreenEdgesTest, TheNightKeepsItsButtonsInReach) {
    // The seed is set before the night starts, so that the same draws lead the script from the
    // door to a choice.
    Play("seed 3\ninclude common/start-night.play\nsee @DoorHint\nwait 1");
    EXPECT_THAT(BadTargets(), testing::IsEmpty());
    Play("tap @Door\nread\nsee @Choice");
    EXPECT_THAT(BadTargets(), testing::IsEmpty());
}

}  // namespace
}  // namespace afterhours
