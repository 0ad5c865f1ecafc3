/*
 * Switches a toggle on or off and keeps the toggles of a group exclusive. Clicks and both public
 * setters meet in Set, which shows or hides the mark, records the toggle as the group's
 * lastChosen, switches the previous one off and then raises onChanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Fields.h"

namespace afterhours {

void ToggleGroup::Describe(Fields& fields) {
    fields("allowSwitchOff", allowSwitchOff);
}

Toggle* ToggleGroup::Chosen() const {
    // Switching a toggle off leaves lastChosen as it was, so the one recorded there counts only
    // while it is on.
    return lastChosen && lastChosen->IsOn() ? lastChosen.Get() : nullptr;
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn)("mark", mark)("group", group);
}

void Toggle::OnCreated() {
    Selectable::OnCreated();
    if (isOn && group) {
        // One that was chosen before this came to life stays chosen.
        if (!group->Chosen()) group->lastChosen = this;
        isOn = group->Chosen() == this;
    }
    SetActive(mark, isOn);
}

void Toggle::SetGroup(ToggleGroup* value) {
    group = value;
    if (group && isOn) group->lastChosen = this;
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!AcceptClick(event)) return;
    if (!isOn || !group || group->allowSwitchOff) SetOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    const bool changed = std::exchange(isOn, value) != value;
    SetActive(mark, isOn);
    if (isOn && group) {
        Toggle* previous = std::exchange(group->lastChosen, this);
        // The nested call passes false, so it skips this block and the recursion ends after one
        // step.
        if (previous && previous != this) previous->Set(false, notify);
    }
    if (changed && notify) onChanged.Raise(value);
}

}  // namespace afterhours
