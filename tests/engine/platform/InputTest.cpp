/*
 * Feeds made-up key, pointer and wheel events into Input and checks what a frame makes of them.
 * Injected events wait for Step to run a frame, so presses, held keys, touches and the event list
 * are checked after it. The last test asks Device what kind of machine it runs on.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Device.h"

#include "support/EngineTest.h"

namespace afterhours {
namespace {

using Kind = InputEvent::Kind;
using InputTest = EngineTest;

TEST_F(InputTest, APressAndReleaseWithinAFrameBothCountAndARepeatIsNoPress) {
    Input::InjectKey(Key::Space, true);
    Input::InjectKey(Key::Space, false);
    Input::InjectKey(Key::A, true);
    Input::InjectKey(Key::UpArrow, true);
    Step();
    EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::WasReleased(Key::Space));
    EXPECT_FALSE(Input::IsHeld(Key::Space));
    EXPECT_EQ((Vec2{Input::Horizontal(), Input::Vertical()}), (Vec2{-1, 1}));

    // A is still down from the first frame, so this is a repeat: it is listed among the frame's
    // events but is no press.
    Input::InjectKey(Key::A, true);
    Step();
    EXPECT_FALSE(Input::WasPressed(Key::A));
    EXPECT_EQ(Input::Events().size(), 1u);
}

TEST_F(InputTest, AFrameIsQuietWithNoEventAndNothingHeld) {
    Step();
    EXPECT_TRUE(Input::IsQuiet());
    Input::InjectKey(Key::A, true);
    // The first frame takes the event; the second has none, so only the held key keeps it from
    // being quiet.
    Step(2);
    EXPECT_FALSE(Input::IsQuiet());
    Input::InjectKey(Key::A, false);
    Input::InjectPointer(Kind::PointerDown, {5, 5}, 1);
    Step(2);
    EXPECT_FALSE(Input::IsQuiet());
    Input::InjectPointer(Kind::PointerUp, {5, 5}, 1);
    Step();
    EXPECT_FALSE(Input::IsQuiet());
    Step();
    EXPECT_TRUE(Input::IsQuiet());
}

TEST_F(InputTest, KeysTypedIntoAFieldNeverReachTheGame) {
    Input::StartTextInput({});
    Input::InjectKey(Key::Control, true);
    Input::InjectKey(Key::Enter, true);
    Step();
    EXPECT_TRUE(Input::Events().back().control);
    Input::StopTextInput();
    EXPECT_FALSE(Input::WasPressed(Key::Enter));

    // Enter was not let go in between, so this repeats a press that went to the field, and the
    // game must see neither press nor hold.
    Input::InjectKey(Key::Enter, true);
    Step();
    EXPECT_FALSE(Input::WasPressed(Key::Enter) || Input::IsHeld(Key::Enter));
}

TEST_F(InputTest, FingersAreFollowedApartAndLetGoWithTheFocus) {
    Input::InjectPointer(Kind::PointerDown, {1, 1}, 0);
    Input::InjectPointer(Kind::PointerDown, {2, 2}, 1);
    Input::InjectPointer(Kind::PointerMove, {3, 3}, 1);
    Input::InjectPointer(Kind::PointerUp, {1, 1}, 0);
    Input::InjectKey(Key::D, true);
    Step();
    // Finger 0 has gone, but finger 1 is still down and keeps the left button held.
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, (Vec2{3, 3}));
    EXPECT_TRUE(Input::IsHeld(PointerButton::Left));

    Input::InjectReleaseOfAll();
    Step();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_TRUE(Input::WasReleased(PointerButton::Left));
    EXPECT_EQ(Input::Horizontal(), 0);
}

TEST_F(InputTest, TheWheelGivesATenthANotchForOneFrame) {
    // Vertical notches add up and sideways ones do not count: (-3 + 1) / 10 = -0.2.
    Input::Inject({.kind = Kind::Wheel, .notches = {1, -3}});
    Input::Inject({.kind = Kind::Wheel, .notches = {0, 1}});
    Step();
    EXPECT_FLOAT_EQ(Input::Wheel(), -0.2f);
    Step();
    EXPECT_EQ(Input::Wheel(), 0);
}

TEST_F(InputTest, AnAndroidRunIsAlsoMobileAndAPhoneNeedNotBeAndroid) {
    EXPECT_FALSE(Device::IsMobile() || Device::IsAndroid());
    Device::Pretend(true, false);
    EXPECT_TRUE(Device::IsMobile() && !Device::IsAndroid());
    options.android = true;
    Restart();
    EXPECT_TRUE(Device::IsMobile() && Device::IsAndroid());
}

}  // namespace
}  // namespace afterhours
