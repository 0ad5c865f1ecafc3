#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Survey.h"
#include "support/GameTest.h"

namespace afterhours {
namespace {

// A phone rounds its corners and keeps its gestures along the edges, and a fingertip is wide.
constexpr float EdgeMargin = 32;
constexpr float SmallestTarget = 88;

// What can be tapped now but lies too near an edge or is too small for a finger. A catcher that covers the whole
// screen, so that a tap anywhere reads on, is neither.
std::vector<std::string> BadTargets() {
    const Rect safe{{EdgeMargin, EdgeMargin}, ScreenSize - Vec2{EdgeMargin, EdgeMargin} * 2};
    std::vector<std::string> bad;
    for (const auto& [object, point] : Survey::TapTargets()) {
        const std::optional<Rect> bounds = Survey::VisibleBounds(*object);
        if (!bounds || bounds->size == ScreenSize) continue;
        const bool small = bounds->size.x < SmallestTarget || bounds->size.y < SmallestTarget;
        if (small || bounds->Intersection(safe) != *bounds) {
            bad.push_back(Format("@{0} {1:F0}x{2:F0} at {3:F0},{4:F0}", object->Name(), bounds->size.x, bounds->size.y,
                                 bounds->min.x, ScreenSize.y - bounds->Max().y));
        }
    }
    return bad;
}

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
    Play("seed 3\ninclude common/start-night.play\nsee @DoorHint\nwait 1");
    EXPECT_THAT(BadTargets(), testing::IsEmpty());
    Play("tap @Door\nread\nsee @Choice");
    EXPECT_THAT(BadTargets(), testing::IsEmpty());
}

}  // namespace
}  // namespace afterhours
