/*
 * Checks how tweens and curves carry a value over time. Each tween test makes a target, builds a
 * chain that starts at Play, lets the engine run with RunFor or Step, and reads the values at
 * chosen moments. A handle turns false once its chain has ended. The curve test needs no engine
 * and evaluates curves directly.
 */
#include "engine/core/Tween.h"

#include "engine/core/Curve.h"

#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

struct TweenTest : EngineTest {
    static Transform* NewTarget() { return &SceneObject::Create("Target").GetTransform(); }

    int calls = 0;
    Callback count = [this] { ++calls; };
};

TEST_F(TweenTest, ASequenceStartsEachChangeFromWhereTheLastLeftOff) {
    Transform* box = NewTarget();
    // Then begins after the wait and Join runs beside the part before it, so the second turn and
    // the scale both start at 2 s. The callback waits for the longer of the two, which ends at 4
    // s.
    const TweenHandle tween = Tween::To(box, box->rotation, 10, 1)
                                  .EasedBy(Ease::InQuad)
                                  .Wait(1)
                                  .Then(Tween::To(box, box->rotation, 30, 1))
                                  .Join(Tween::To(box, box->scale, {3, 3}, 2))
                                  .Call(count)
                                  .Play();
    RunFor(0.5f);
    // InQuad squares the progress: 0.5 * 0.5 * 10 = 2.5.
    EXPECT_NEAR(box->rotation, 2.5f, 1e-3f);
    RunFor(2);
    // At 2.5 s the second turn is halfway from 10 to 30, while the scale is a quarter of the way
    // from 1 to 3.
    EXPECT_NEAR(box->rotation, 20, 1e-3f);
    EXPECT_NEAR(box->scale.x, 1.5f, 1e-3f);
    EXPECT_EQ(calls, 0);
    RunFor(1.5f);
    EXPECT_EQ(box->scale, (Vec2{3, 3}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, ACurveEasesAndMayOvershoot) {
    Transform* box = NewTarget();
    Tween::To(box, box->rotation, 10, 1).EasedBy(Curve{{{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}}}).Play();
    RunFor(0.25f);
    // The keys are level, so halfway between the values 0 and 1.5 the curve gives 0.75.
    EXPECT_NEAR(box->rotation, 7.5f, 1e-3f);
    RunFor(0.25f);
    EXPECT_NEAR(box->rotation, 15, 1e-3f);
    RunFor(1);
    EXPECT_EQ(box->rotation, 10);
}

TEST_F(TweenTest, PauseAndTheTimeScaleHoldItButNotOnRealTime) {
    Transform *paused = NewTarget(), *scaled = NewTarget(), *real = NewTarget();
    TweenHandle tween = Tween::To(paused, paused->rotation, 10, 1).Play(Clock::Real);
    Tween::To(scaled, scaled->rotation, 10, 1).Play();
    Tween::To(real, real->rotation, 10, 1).Play(Clock::Real);
    tween.Pause();
    Time::SetScale(0);
    RunFor(2);
    tween.Resume();
    RunFor(0.5f);
    // The two seconds spent paused do not count, which leaves half of the turn done.
    EXPECT_NEAR(paused->rotation, 5, 1e-3f);
    EXPECT_EQ(scaled->rotation, 0);
    EXPECT_EQ(real->rotation, 10);
}

TEST_F(TweenTest, ADestroyedTargetIsSkippedAndAKillEndsEverything) {
    Transform* box = NewTarget();
    float untouched = 0;
    TweenHandle tween;
    // The change and the first callback are tied to box and drop out with it. The later callbacks
    // have no target and still run, up to the kill.
    tween = Tween::To(box, untouched, 1.f, 1)
                .Call([] { ADD_FAILURE(); }, box)
                .Call(count)
                .Call([&] { tween.Kill(); })
                .Call(count)
                .Play();
    DestroyNow(box);
    RunFor(2);
    EXPECT_EQ(untouched, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, AShakeSwingsBothWaysWithinItsStrengthAndReturns) {
    Transform* box = NewTarget();
    box->anchoredPosition = {100, 50};
    std::set<float> xs;
    for (const auto tween = Tween::Shake(box, box->anchoredPosition, {20, 0}, 1).Play(); tween; Step()) {
        xs.insert(box->anchoredPosition.x);
    }
    // The limits are 80 to 96 here and 104 to 120 below: a clear swing to each side, yet never
    // more than 20 away from 100.
    EXPECT_THAT(*xs.begin(), testing::FloatNear(88, 8));
    EXPECT_THAT(*xs.rbegin(), testing::FloatNear(112, 8));
    EXPECT_EQ(box->anchoredPosition, (Vec2{100, 50}));
}

TEST(CurveTest, IsCubicHermiteBetweenKeysAndLevelBeyondThem) {
    const Curve curve{{{0, 0, 0, 2}, {1, 1, 0, 0}, {3, -1, 0, 0}}};
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.5f, 0.75f}, {1, 1}, {2, 0}, {2.5f, -0.6875f}, {9, -1}};
    // At 0.5 the outgoing slope of 2 adds 0.125 * 2 to the middle value 0.5, which makes 0.75.
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve{}.Evaluate(1), 0);
}

}  // namespace
}  // namespace afterhours
