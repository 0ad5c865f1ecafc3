#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class Button;
class Label;

// The widgets that switch auto mode on and off, and how they show its state.
struct AutoModeControls {
    // Lists its fields among its owner's.
    void Describe(Fields& fields);
    void UpdateAutoDialogueButton(bool enabled) const;

    Ref<Button> autoDialogueButton;
    Ref<Label> autoDialogueButtonText;
    Ref<Button> stopAutoDialogueButton;
    Ref<SceneObject> autoDialogueConfirmPanel;
    Ref<Button> confirmAutoDialogueButton;
    Ref<Button> cancelAutoDialogueButton;
};

}  // namespace afterhours
