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
    // While auto mode holds, the line waits for the resume, which starts its countdown.
    if (enabled) {
        if (!isAutoDialoguePaused) TriggerDialogueContinue();
        return;
    }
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

// A line that is still being typed sets itself up when its reveal ends, for a countdown started now could run out
// before the player has read it.
void DialogueUIManager::ResumeAutoDialogueInternal(float additionalDelay) {
    if (!std::exchange(isAutoDialoguePaused, false) || !currentAutoDialogueCallback || isTyping) return;
    if (isAutoDialogueEnabled && !ShouldAutoAdvanceForStorySkip()) return StartCountdown(additionalDelay);
    OnLineRevealed();
}

}  // namespace afterhours
