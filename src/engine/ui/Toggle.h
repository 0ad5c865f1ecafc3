#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace afterhours {

class Toggle;

// Of the toggles that name this group, only one is on.
class ToggleGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    // None if all are off.
    Toggle* Chosen() const;

    // Whether a click may switch the chosen toggle off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    Ref<Toggle> lastChosen;
};

// A switch that a click turns on and off.
class Toggle final : public Selectable, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* value);

    Event<bool> onChanged;

private:
    void Set(bool value, bool notify);

    bool isOn = false;
    Ref<SceneObject> mark;  // Active while the toggle is on.
    Ref<ToggleGroup> group;
};

}  // namespace afterhours
