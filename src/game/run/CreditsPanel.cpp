/*
 * Runs the credits as two coroutines that share one routine handle, so opening and closing replace
 * each other. Both use the same reset to the hidden state, one before it starts and the other when
 * it is done.
 */
#include "game/run/CreditsPanel.h"

#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/Covers.h"

namespace afterhours {

void CreditsPanel::Describe(Fields& fields) {
    fields("creditsPanelCanvasGroup", creditsPanelCanvasGroup)("creditsFadeDuration", creditsFadeDuration);
    fields("creditsTextRootCanvasGroup", creditsTextRootCanvasGroup);
}

void CreditsPanel::OnCreated() {
    ResetCreditsPanelVisualState();
}

void CreditsPanel::ResetCreditsPanelVisualState() {
    creditsPanelCanvasGroup->SetShown(false);
    creditsTextRootCanvasGroup->SetShown(false);
    SetActive(creditsPanelCanvasGroup, false);
}

Routine CreditsPanel::OpenCreditsPanelRoutine() {
    ResetCreditsPanelVisualState();
    SetActive(creditsPanelCanvasGroup, true);
    // Catches the pointer from the start of the fade, while the panel itself becomes interactable
    // only once the text is in.
    creditsPanelCanvasGroup->blocksPointer = true;
    co_await FadeTo(*creditsPanelCanvasGroup, 1);
    co_await FadeTo(*creditsTextRootCanvasGroup, 1);
    creditsPanelCanvasGroup->interactable = true;
}

Routine CreditsPanel::CloseCreditsPanelRoutine() {
    co_await FadeTo(*creditsTextRootCanvasGroup, 0);
    creditsPanelCanvasGroup->interactable = false;
    // Lets the pointer through before the panel's own fade, so the menu behind needn't wait for
    // it.
    creditsPanelCanvasGroup->blocksPointer = false;
    co_await FadeTo(*creditsPanelCanvasGroup, 0);
    ResetCreditsPanelVisualState();
}

Routine CreditsPanel::FadeTo(CanvasGroup& group, float alpha) const {
    // Starts from the present alpha, so closing a half-open panel at 0.4 fades from 0.4 without a
    // jump.
    return FadeCanvasGroup(&group, group.alpha, alpha, creditsFadeDuration);
}

}  // namespace afterhours
