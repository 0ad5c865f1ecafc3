#include "engine/render/AmbientDamage.h"

#include <gtest/gtest.h>

namespace afterhours {
namespace {

// An icon that turns a little at each step, and a line of text elsewhere.
const Rect TurnedLeft{{20, 600}, {120, 230}};
const Rect TurnedRight{{24, 606}, {118, 236}};
const Rect Between{{22, 603}, {119, 234}};
const Rect Line{{300, 100}, {800, 40}};

class Frames : public testing::Test {
protected:
    bool Step(const std::optional<std::vector<Rect>>& parts) { return damage.Explains(true, true, parts); }
    void Still() { EXPECT_FALSE(damage.Explains(false, false, std::nullopt)); }
    void Moved(const std::vector<Rect>& parts) { EXPECT_FALSE(damage.Explains(false, true, parts)); }

    AmbientDamage damage;
};

TEST_F(Frames, AStepWithinWhatStepsAloneChangedIsExplainedButEveryThirdIsLookedAfter) {
    EXPECT_FALSE(Step(std::vector{TurnedLeft}));
    Still();
    EXPECT_FALSE(Step(std::vector{TurnedRight}));
    Still();
    EXPECT_TRUE(Step(std::vector{Between}));
    EXPECT_TRUE(Step(std::vector{TurnedLeft}));
    EXPECT_FALSE(Step(std::vector{TurnedRight}));
    Still();
    EXPECT_TRUE(Step(std::vector{Between}));

    // A line that starts to type, or a fade over the whole screen, is looked after at once.
    EXPECT_FALSE(Step(std::vector{Between, Line}));
    EXPECT_FALSE(Step(std::nullopt));
}

TEST_F(Frames, OnlyWhatAStillFrameConfirmedIsLearntAndOtherMotionForgetsIt) {
    EXPECT_FALSE(Step(std::vector{TurnedLeft}));
    EXPECT_FALSE(Step(std::vector{TurnedLeft}));
    Still();
    EXPECT_TRUE(Step(std::vector{TurnedLeft}));

    // A tween, between the steps.
    Moved({Line});
    Still();
    EXPECT_FALSE(Step(std::vector{TurnedLeft}));
}

}  // namespace
}  // namespace afterhours
