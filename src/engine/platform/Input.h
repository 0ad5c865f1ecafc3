#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace afterhours {

// Keys are named for their place on a US keyboard. A phone's Back key is Escape, and the keypad's Enter is Enter.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightArrow, LeftArrow, DownArrow, UpArrow, Home, End, Delete, Shift, Control, BackQuote,
};
// clang-format on

enum class PointerButton { Left, Right, Middle };

// The mouse's pointer id; fingers count from 0.
inline constexpr int MousePointer = -1;

struct InputEvent {
    // A cancelled pointer is gone without a click: the window lost the focus, or the mouse left it.
    enum class Kind { PointerMove, PointerDown, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text, Composition };

    Kind kind = Kind::PointerMove;
    int pointer = MousePointer;
    Vec2 position;  // In ScreenSize units from the bottom left; beyond the screen over the bars.
    PointerButton button = PointerButton::Left;
    Vec2 notches;  // Of the wheel; up and right are positive.
    Key key = Key::None;
    bool shift = false;  // These two are filled in by Input.
    bool control = false;
    std::string text;  // What was typed, or all that the input method is composing (empty when it has finished).
};

struct Touch {
    int finger = 0;
    Vec2 position;
};

// The keyboard, mouse and fingers as they stand in this frame. A press and a release within one frame both count.
namespace Input {

// While text is being typed, these report no keys.
bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
// -1, 0 or 1, from WASD and the arrows.
float Horizontal();
float Vertical();

// Any finger counts as the left button.
bool IsHeld(PointerButton button);
bool WasPressed(PointerButton button);
bool WasReleased(PointerButton button);
// Of the mouse or the finger that moved last.
Vec2 PointerPosition();
std::span<const Touch> Touches();
// 0.1 a notch, positive away from the player.
float Wheel();

// No event came in this frame, and no key, button or finger is down.
bool IsQuiet();

// This frame's events in order, for widgets. A held key repeats its KeyDown here, also while text is being typed.
std::span<const InputEvent> Events();

// Brings up the input method or the on-screen keyboard at the caret. Call it again when the caret moves.
void StartTextInput(const Rect& caret);
void StopTextInput();
bool IsTextInputActive();
// Where the input method was last told the caret is, on the screen.
Rect TextInputCaret();
std::string Clipboard();
void SetClipboard(const std::string& text);

// Queues an event for the next frame. The window's events and those of tests both come in here.
void Inject(InputEvent event);
void InjectPointer(InputEvent::Kind kind, Vec2 position, int pointer = MousePointer);
void InjectKey(Key key, bool down);
void InjectText(std::string text);
// Lets go of every key and pointer, for their releases will not be heard.
void InjectReleaseOfAll();

// For the frame loop: takes the queued events.
void BeginFrame();

}  // namespace Input
}  // namespace afterhours
