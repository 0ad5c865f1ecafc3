#include "game/story/dialogue/AutoModeControls.h"

#include "engine/ui/Button.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Label.h"

namespace afterhours {
namespace {

struct Tints {
    Color normal;
    Color hover;
    Color pressed;
};

constexpr Tints OnTints{Color::Green, Color::Green.WithAlpha(0.8f), {0, 0.7f, 0}};
constexpr Tints OffTints{Color::White, {0.9f, 0.9f, 0.9f}, {0.7f, 0.7f, 0.7f}};

}  // namespace

void AutoModeControls::Describe(Fields& fields) {
    fields("autoDialogueButton", autoDialogueButton)("autoDialogueButtonText", autoDialogueButtonText);
    fields("stopAutoDialogueButton", stopAutoDialogueButton)("autoDialogueConfirmPanel", autoDialogueConfirmPanel);
    fields("confirmAutoDialogueButton", confirmAutoDialogueButton);
    fields("cancelAutoDialogueButton", cancelAutoDialogueButton);
}

void AutoModeControls::UpdateAutoDialogueButton(bool enabled) const {
    SetActive(stopAutoDialogueButton, enabled);
    SetText(autoDialogueButtonText, enabled ? "自动 ON" : "自动 OFF");
    if (!autoDialogueButton) return;
    const Tints& tints = enabled ? OnTints : OffTints;
    autoDialogueButton->normalTint = tints.normal;
    autoDialogueButton->hoverTint = tints.hover;
    autoDialogueButton->pressedTint = tints.pressed;
}

}  // namespace afterhours
