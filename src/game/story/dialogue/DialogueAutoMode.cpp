#include "game/story/DialogueUIManager.h"

namespace afterhours {

void DialogueUIManager::InitializeAutoDialogueState() {
    isAutoDialogueEnabled = false;
    isAutoDialoguePaused = false;
    autoControls.UpdateAutoDialogueButton(false);
}

void DialogueUIManager::OnAutoDialogueButtonClicked() {
    if (isAutoDialogueEnabled || !autoControls.autoDialogueConfirmPanel)
        return SetAutoDialogueEnabled(!isAutoDialogueEnabled);
    SetActive(autoControls.autoDialogueConfirmPanel, true);
}

void DialogueUIManager::OnConfirmAutoDialogue() {
    SetAutoDialogueEnabled(true);
    SetActive(autoControls.autoDialogueConfirmPanel, false);
}

void DialogueUIManager::OnCancelAutoDialogue() {
    SetActive(autoControls.autoDialogueConfirmPanel, false);
}

void DialogueUIManager::SetAutoDialogueEnabled(bool enabled) {
    isAutoDialogueEnabled = enabled;
    autoControls.UpdateAutoDialogueButton(enabled);
    if (enabled) return TriggerDialogueContinue();
    countdown.Stop();
    if (!isAutoDialoguePaused && currentAutoDialogueCallback && !isTyping) WaitForTap();
}

void DialogueUIManager::StartCountdown(float additionalDelay) {
    countdown.Start(*this, additionalDelay, [this] {
        if (isAutoDialogueEnabled && !isAutoDialoguePaused) TriggerDialogueContinue();
    });
}

void DialogueUIManager::PauseAutoDialogue() {
    countdown.Stop();
    isAutoDialoguePaused = true;
}

void DialogueUIManager::ResumeAutoDialogue(float additionalDelay) {
    ResumeAutoDialogueInternal(countdown.GetGraphTransitionWaitTime() + additionalDelay);
}

void DialogueUIManager::ResumeAutoDialogueInternal(float additionalDelay) {
    if (!std::exchange(isAutoDialoguePaused, false) || !currentAutoDialogueCallback) return;
    if (isAutoDialogueEnabled && !ShouldAutoAdvanceForStorySkip()) return StartCountdown(additionalDelay);
    if (!isTyping) OnLineRevealed();
}

}  // namespace afterhours
