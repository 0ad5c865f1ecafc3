/*
 * Turns a queue of injected events into the state of keys, buttons, fingers and wheel for one
 * frame. Inject and its helpers only append to `queued`; BeginFrame drops the last frame's edges,
 * swaps the queue into `events` and applies them in order, so an event shows up in the queries no
 * earlier than the next BeginFrame. All of this lives in one State service. The raw state
 * (keysDown, mouseDown, touches) is kept apart from what the game is told (keys, buttons), which
 * lets text input hide keys and fingers act as the left button.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/core/Service.h"
#include "engine/platform/Window.h"

namespace afterhours::Input {
namespace {

using Kind = InputEvent::Kind;

constexpr float WheelPerNotch = 0.1f;
// BackQuote has to stay the last Key, and Middle the last PointerButton: a member added after them
// would index past the end of the bitsets.
constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::BackQuote) + 1;
constexpr std::size_t ButtonCount = static_cast<std::size_t>(PointerButton::Middle) + 1;

constexpr std::size_t IndexOf(auto member) {
    return static_cast<std::size_t>(member);
}

template <std::size_t Count>
struct Switches {
    // Records an edge only where the level differs, so a repeated down is no second press. Edges
    // add up over the frame: down and then up leaves both pressed and released set, with held
    // clear.
    void Set(std::size_t index, bool down) {
        if (held[index] != down) (down ? pressed : released).set(index);
        held[index] = down;
    }
    void BeginFrame() { pressed = released = {}; }

    std::bitset<Count> held, pressed, released;
};

struct State {
    void Apply(InputEvent& event);
    void ApplyKey(Key key, bool down);
    void ApplyMouse(const InputEvent& event);
    void ApplyFinger(const InputEvent& event);

    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    std::bitset<KeyCount> keysDown;  // Also those that the game does not get to see.
    Switches<KeyCount> keys;
    std::bitset<ButtonCount> mouseDown;
    Switches<ButtonCount> buttons;
    std::vector<Touch> touches;
    Vec2 position;
    float wheel = 0;
    bool typing = false;
    Rect caret;
    std::string headlessClipboard;
};

void State::Apply(InputEvent& event) {
    switch (event.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp: ApplyKey(event.key, event.kind == Kind::KeyDown); break;
        case Kind::Wheel: wheel += event.notches.y * WheelPerNotch; break;
        case Kind::Text:
        case Kind::Composition: break;
        default:
            event.pointer == MousePointer ? ApplyMouse(event) : ApplyFinger(event);
            // A cancel may come without a real position, so the last known one stands.
            if (event.kind != Kind::PointerCancel) position = event.position;
            // Worked out anew from both sources after each pointer event. If the mouse's left
            // button is down while the last finger lifts, Left stays held and no release is
            // reported.
            for (std::size_t button = 0; button < ButtonCount; ++button) {
                buttons.Set(button, mouseDown[button] || (button == IndexOf(PointerButton::Left) && !touches.empty()));
            }
    }
    // Taken after ApplyKey, so Shift's own KeyDown already carries shift. The raw keys are used,
    // which keeps the two flags right while typing.
    event.shift |= keysDown[IndexOf(Key::Shift)];
    event.control |= keysDown[IndexOf(Key::Control)];
}

// A key that went down for a text field stays the field's, even if that very key ends the typing.
void State::ApplyKey(Key key, bool down) {
    // Key repeats end here; they reach widgets through Events() alone.
    if (keysDown[IndexOf(key)] == down) return;
    keysDown[IndexOf(key)] = down;
    // While typing, only keysDown follows the key. If Enter goes down and the field then ends the
    // typing, its repeats stop at the check above and its release finds held already clear, so the
    // game sees neither edge.
    if (!typing) keys.Set(IndexOf(key), down);
}

void State::ApplyMouse(const InputEvent& event) {
    if (event.kind == Kind::PointerCancel) {
        mouseDown.reset();
    } else if (event.kind != Kind::PointerMove) {
        mouseDown[IndexOf(event.button)] = event.kind == Kind::PointerDown;
    }
}

void State::ApplyFinger(const InputEvent& event) {
    const auto touch = std::ranges::find(touches, event.pointer, &Touch::finger);
    // A finger that is not listed can only enter by going down. Its moves and its release are
    // ignored, as happens after a cancel while it still rests on the glass.
    if (touch == touches.end()) {
        if (event.kind == Kind::PointerDown) touches.push_back({event.pointer, event.position});
    } else if (event.kind == Kind::PointerUp || event.kind == Kind::PointerCancel) {
        touches.erase(touch);
    } else {
        touch->position = event.position;
    }
}

float Axis(Key less, Key alsoLess, Key more, Key alsoMore) {
    // Two keys for one direction count once and opposite ones cancel out: D with RightArrow gives
    // 1, D with A gives 0.
    return static_cast<float>((IsHeld(more) || IsHeld(alsoMore)) - (IsHeld(less) || IsHeld(alsoLess)));
}

void PlaceCandidateWindow(const Rect& caret) {
    const Rect points = Service<Window>().ScreenToWindow().Bounds(caret);
    // A thin caret could round to a width of 0, so at least 1 is passed on.
    const SDL_Rect place{RoundToInt(points.min.x), RoundToInt(points.min.y), std::max(RoundToInt(points.size.x), 1),
                         RoundToInt(points.size.y)};
    SDL_SetTextInputRect(&place);
}

}  // namespace

bool IsHeld(Key key) {
    // Keys without a member of their own all share None's bit, which therefore says nothing about
    // a particular key.
    return key != Key::None && Service<State>().keys.held[IndexOf(key)];
}

bool WasPressed(Key key) {
    return key != Key::None && Service<State>().keys.pressed[IndexOf(key)];
}

bool WasReleased(Key key) {
    return key != Key::None && Service<State>().keys.released[IndexOf(key)];
}

float Horizontal() {
    return Axis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
}

float Vertical() {
    return Axis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
}

bool IsHeld(PointerButton button) {
    return Service<State>().buttons.held[IndexOf(button)];
}

bool WasPressed(PointerButton button) {
    return Service<State>().buttons.pressed[IndexOf(button)];
}

bool WasReleased(PointerButton button) {
    return Service<State>().buttons.released[IndexOf(button)];
}

Vec2 PointerPosition() {
    return Service<State>().position;
}

std::span<const Touch> Touches() {
    return Service<State>().touches;
}

bool IsQuiet() {
    const State& state = Service<State>();
    // Reads keysDown and not keys, so a key held in a text field also counts as activity.
    return state.events.empty() && state.keysDown.none() && state.mouseDown.none() && state.touches.empty();
}

float Wheel() {
    return Service<State>().wheel;
}

std::span<const InputEvent> Events() {
    return Service<State>().events;
}

void StartTextInput(const Rect& caret) {
    State& state = Service<State>();
    const bool starting = !std::exchange(state.typing, true);
    // Keys that are down seem up to the game at once, without a reported release. keysDown is left
    // alone, so their repeats are not taken for new presses once the typing ends.
    state.keys = {};
    state.caret = caret;
    if (Service<Window>().IsHeadless()) return;
    PlaceCandidateWindow(caret);
    if (starting) SDL_StartTextInput();
}

void StopTextInput() {
    if (std::exchange(Service<State>().typing, false) && !Service<Window>().IsHeadless()) SDL_StopTextInput();
}

bool IsTextInputActive() {
    return Service<State>().typing;
}

Rect TextInputCaret() {
    return Service<State>().caret;
}

std::string Clipboard() {
    if (Service<Window>().IsHeadless()) return Service<State>().headlessClipboard;
    // SDL allocates this text, so SDL_free has to release it; the returned string is copied before
    // that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    if (Service<Window>().IsHeadless()) {
        Service<State>().headlessClipboard = text;
    } else {
        SDL_SetClipboardText(text.c_str());
    }
}

void Inject(InputEvent event) {
    Service<State>().queued.push_back(std::move(event));
}

void InjectPointer(Kind kind, Vec2 position, int pointer) {
    Inject({.kind = kind, .pointer = pointer, .position = position});
}

void InjectKey(Key key, bool down) {
    Inject({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

void InjectText(std::string text) {
    Inject({.kind = Kind::Text, .text = std::move(text)});
}

// Goes by the raw keysDown, so keys that a text field took are let go as well. The last cancel is
// the mouse's and clears all of its buttons.
void InjectReleaseOfAll() {
    const State& state = Service<State>();
    for (std::size_t key = 0; key < KeyCount; ++key) {
        if (state.keysDown[key]) InjectKey(static_cast<Key>(key), false);
    }
    for (const Touch& touch : state.touches) InjectPointer(Kind::PointerCancel, touch.position, touch.finger);
    InjectPointer(Kind::PointerCancel, state.position);
}

void BeginFrame() {
    State& state = Service<State>();
    state.keys.BeginFrame();
    state.buttons.BeginFrame();
    state.wheel = 0;
    state.events.clear();
    // `events` was just cleared, so `queued` comes back empty. The edges have to be cleared before
    // the loop below, or this frame's presses would be lost.
    std::swap(state.events, state.queued);
    for (InputEvent& event : state.events) state.Apply(event);
}

}  // namespace afterhours::Input
