#include "game/run/CreditsPanel.h"

#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/Covers.h"

namespace afterhours {

void CreditsPanel::Describe(Fields& fields) {
    fields("creditsPanelCanvasGroup", creditsPanelCanvasGroup)("creditsTextRootCanvasGroup",
                                                               creditsTextRootCanvasGroup);
    fields("creditsFadeDuration", creditsFadeDuration);
}

void CreditsPanel::OnCreated() {
    ResetVisualState();
}

void CreditsPanel::ResetVisualState() {
    creditsPanelCanvasGroup->SetShown(false);
    creditsTextRootCanvasGroup->SetShown(false);
    SetActive(creditsPanelCanvasGroup, false);
}

Routine CreditsPanel::OpenRoutine() {
    ResetVisualState();
    SetActive(creditsPanelCanvasGroup, true);
    creditsPanelCanvasGroup->blocksPointer = true;
    co_await FadeTo(*creditsPanelCanvasGroup, 1);
    co_await FadeTo(*creditsTextRootCanvasGroup, 1);
    creditsPanelCanvasGroup->interactable = true;
}

Routine CreditsPanel::CloseRoutine() {
    co_await FadeTo(*creditsTextRootCanvasGroup, 0);
    creditsPanelCanvasGroup->interactable = false;
    creditsPanelCanvasGroup->blocksPointer = false;
    co_await FadeTo(*creditsPanelCanvasGroup, 0);
    ResetVisualState();
}

Routine CreditsPanel::FadeTo(CanvasGroup& group, float alpha) const {
    return FadeCanvasGroup(&group, group.alpha, alpha, creditsFadeDuration);
}

}  // namespace afterhours
