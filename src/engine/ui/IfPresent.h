#pragma once

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// For widgets that level data may leave out: each of these does nothing for none.
namespace afterhours {

inline void SetText(Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

inline void SetInteractable(Selectable* widget, bool interactable) {
    if (widget) widget->interactable = interactable;
}

// The handler is a method of the owner, or a function that may use the owner.
template <class Owner, class Handler>
void WhenClicked(Button* button, Owner* owner, Handler handler) {
    if (button) button->onClick.Subscribe(owner, std::move(handler));
}

}  // namespace afterhours
