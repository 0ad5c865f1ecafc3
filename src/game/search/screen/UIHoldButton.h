/*
 * Turns pointer events into paired press and release events by way of one flag, which is swapped
 * before either event is raised.
 */
#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace afterhours {

// Reports a press and then exactly one release, however the hold ends.
class UIHoldButton final : public Component, public PressHandler, public HoverHandler {
public:
    void Describe(Fields& fields) override { fields("onPress", onPress)("onRelease", onRelease); }
    void OnDisabled() override { Release(); }
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override { Release(); }

    void OnPointerDown(const PointerEvent&) override {
        // A second pointer that goes down during a hold raises nothing.
        if (!std::exchange(held, true)) onPress.Raise();
    }

    void Release() {
        // Clearing the flag first means that a handler which disables this component re-enters
        // without a second release.
        if (std::exchange(held, false)) onRelease.Raise();
    }

    BoundEvent onPress;
    BoundEvent onRelease;

private:
    bool held = false;
};

}  // namespace afterhours
