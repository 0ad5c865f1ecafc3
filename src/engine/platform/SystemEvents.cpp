/*
 * Drains SDL's event queue and sorts what it finds. Input is converted to the engine's keys and
 * screen units and queued for Input::BeginFrame, a request to quit goes to Device, and changes of
 * focus or foreground come back to the caller of PumpSystemEvents. AwaitSystemEvent only waits and
 * leaves the event in SDL's queue, so a pump has to follow before the event takes effect.
 */
#include "engine/platform/SystemEvents.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/Service.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"

namespace afterhours {
namespace {

using Kind = InputEvent::Kind;

// Gives each finger on the glass the lowest free pointer id.
class Fingers {
public:
    // A known finger keeps its slot, a new one takes the first empty slot, and the list grows only
    // if there is none. With ids 0 and 1 in use, lifting 0 leaves the other finger at 1, and the
    // next finger gets 0.
    int IdOf(SDL_FingerID finger) {
        auto slot = std::ranges::find(slots, std::optional(finger));
        if (slot == slots.end()) slot = std::ranges::find_if(slots, std::logical_not());
        if (slot == slots.end()) slot = slots.emplace(slots.end());
        *slot = finger;
        return static_cast<int>(slot - slots.begin());
    }
    // The slot is emptied and not erased, as erasing would shift the ids of the fingers after it.
    void Lift(int id) { slots[id].reset(); }

private:
    std::vector<std::optional<SDL_FingerID>> slots;
};

Key KeyOf(SDL_Scancode code) {
    const auto counted = [code](Key first, SDL_Scancode firstCode) {
        // The distance from the start of the run carries over: SDL_SCANCODE_C lies 2 after
        // SDL_SCANCODE_A, which gives the Key 2 after A. Reordering Key within a run would break
        // this.
        return static_cast<Key>(static_cast<int>(first) + code - firstCode);
    };
    // Key lists these three runs in SDL's order.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE) return counted(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return counted(Key::F1, SDL_SCANCODE_F1);
    if (code >= SDL_SCANCODE_RIGHT && code <= SDL_SCANCODE_UP) return counted(Key::RightArrow, SDL_SCANCODE_RIGHT);
    switch (code) {
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_GRAVE: return Key::BackQuote;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        // Such a key is still injected, so it counts as activity for Input::IsQuiet.
        default: return Key::None;
    }
}

Vec2 OnScreen(float x, float y) {
    // SDL counts window points from the top left and Input counts from the bottom left; the
    // inverse of the window's mapping takes care of that and of the scale.
    return Service<Window>().ScreenToWindow().Inverse().Map({x, y});
}

void InjectButton(const SDL_MouseButtonEvent& event) {
    // SDL numbers left, middle and right from 1 to 3. Side buttons come after them, have no
    // PointerButton and are dropped.
    if (event.button > SDL_BUTTON_RIGHT) return;
    Input::Inject({.kind = event.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                   .position = OnScreen(event.x, event.y),
                   .button = event.button == SDL_BUTTON_LEFT    ? PointerButton::Left
                             : event.button == SDL_BUTTON_RIGHT ? PointerButton::Right
                                                                : PointerButton::Middle});
}

void InjectWheel(const SDL_MouseWheelEvent& event) {
    Input::Inject({.kind = Kind::Wheel,
                   .position = OnScreen(event.mouseX, event.mouseY),
                   .notches = {event.preciseX, event.preciseY}});
}

void InjectFinger(const SDL_TouchFingerEvent& event, Kind kind) {
    // A laptop's touch pad moves the mouse; its fingers are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as a fraction of the window: {0.5, 0.5} in 800 by 600 points is
    // (400, 300).
    const Vec2 point = Service<Window>().SizeInPoints() * Vec2{event.x, event.y};
    const int id = Service<Fingers>().IdOf(event.fingerId);
    Input::InjectPointer(kind, OnScreen(point.x, point.y), id);
    // The id is freed only after the release has been queued under it.
    if (kind == Kind::PointerUp) Service<Fingers>().Lift(id);
}

void InjectInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        // Repeats arrive as SDL_KEYDOWN too and are passed on; Input tells them from presses.
        case SDL_KEYUP: return Input::InjectKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        case SDL_MOUSEMOTION: return Input::InjectPointer(Kind::PointerMove, OnScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return InjectButton(event.button);
        case SDL_MOUSEWHEEL: return InjectWheel(event.wheel);
        case SDL_FINGERDOWN: return InjectFinger(event.tfinger, Kind::PointerDown);
        case SDL_FINGERMOTION: return InjectFinger(event.tfinger, Kind::PointerMove);
        case SDL_FINGERUP: return InjectFinger(event.tfinger, Kind::PointerUp);
        case SDL_TEXTINPUT: return Input::InjectText(event.text.text);
        case SDL_TEXTEDITING: return Input::Inject({.kind = Kind::Composition, .text = event.edit.text});
        case SDL_TEXTEDITING_EXT:
            Input::Inject({.kind = Kind::Composition, .text = event.editExt.text});
            // The extended event's text belongs to whoever receives the event, so it is freed once
            // the injected event has its own copy.
            return SDL_free(event.editExt.text);
    }
}

std::optional<SystemEvent> HandleWindowEvent(const SDL_WindowEvent& event) {
    // Set for each window event, exposure and resizing among them, without sorting out which ones
    // spoil the picture.
    Service<Window>().needsRedraw = true;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SystemEvent::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::InjectReleaseOfAll(); return SystemEvent::FocusLost;
        case SDL_WINDOWEVENT_LEAVE:
            // The mouse state is a mask of the buttons held. While one is down, a drag may go on
            // outside the window, so the pointer is cancelled only when there is none.
            if (!SDL_GetMouseState(nullptr, nullptr)) Input::InjectPointer(Kind::PointerCancel, {});
            return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<SystemEvent> Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: Device::RequestQuit(); return std::nullopt;
        case SDL_APP_WILLENTERBACKGROUND: Input::InjectReleaseOfAll(); return SystemEvent::Paused;
        case SDL_APP_DIDENTERFOREGROUND: Service<Window>().needsRedraw = true; return SystemEvent::Resumed;
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
        default: InjectInput(event); return std::nullopt;
    }
}

}  // namespace

std::vector<SystemEvent> PumpSystemEvents() {
    std::vector<SystemEvent> passedOn;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The order of arrival is kept. By the time the caller sees FocusLost or Paused, the
        // matching releases are already in Input's queue.
        if (const auto result = Handle(event)) passedOn.push_back(*result);
    }
    return passedOn;
}

bool AwaitSystemEvent(std::chrono::steady_clock::time_point until) {
    using namespace std::chrono;
    // Rounded up, since SDL waits in whole milliseconds: 0.4 ms left becomes 1 and not 0.
    const auto left = ceil<milliseconds>(until - steady_clock::now()).count();
    // Given a null event, SDL reports that one is there without removing it from the queue.
    if (left > 0 && SDL_WasInit(SDL_INIT_VIDEO) && SDL_WaitEventTimeout(nullptr, static_cast<int>(left)) == 1)
        return true;
    // Reached when the wait was skipped, failed or ran out. Sleeping off the rest means that false
    // is returned only once `until` has come.
    std::this_thread::sleep_until(until);
    return false;
}

}  // namespace afterhours
