#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace afterhours {

// Offers an object's presses and hovering as events, to code that has no component of its own there. Clicks and drags
// pass it by.
class EventTrigger final : public Component, public PressHandler, public HoverHandler {
public:
    void Clear();

    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }

    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onUp;
    Event<const PointerEvent&> onEnter;
    Event<const PointerEvent&> onExit;
};

}  // namespace afterhours
