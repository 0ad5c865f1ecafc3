#include "engine/core/Strings.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Label.h"
#include "game/story/DialogueUIManager.h"

namespace afterhours {

Routine DialogueUIManager::PlayLine(std::string speakerName, std::string text, float speed) {
    SetSpeaker(speakerName);
    const Completion continued;
    const Callback signal = continued.Signal();
    co_await StartTypewriter(std::move(text), speed, signal);
    co_await continued;
}

Routine DialogueUIManager::StartTypewriter(std::string text, float speed, Callback onComplete) {
    EnsureUIComponentsActive();
    if (IsBlank(text)) {
        SetText(dialogueText, "");
        co_return Notify(onComplete);
    }
    countdown.Stop();
    SetDialogueInteractionListener(nullptr);
    currentAutoDialogueCallback = std::move(onComplete);
    RestartRoutine(currentTypewriterCoroutine, TypewriterEffect(std::move(text), speed));
    co_await currentTypewriterCoroutine;
}

// What follows the reveal is part of it, so that a stopped line never acts on a newer one.
Routine DialogueUIManager::TypewriterEffect(std::string text, float speed) {
    isTyping = true;
    ShowTypingPanel(true);
    co_await Typewrite(dialogueText, text, speed);
    AddToHistory(currentSpeakerForHistory, text);
    isTyping = false;
    ShowTypingPanel(false);
    if (!isAutoDialoguePaused) OnLineRevealed();
}

void DialogueUIManager::OnLineRevealed() {
    if (ShouldAutoAdvanceForStorySkip()) return TriggerDialogueContinue();
    if (isAutoDialogueEnabled) return StartCountdown(0);
    WaitForTap();
}

void DialogueUIManager::WaitForTap() {
    SetDialogueInteractionListener([this] { TriggerDialogueContinue(); });
}

void DialogueUIManager::CompleteTypewriter() {
    StopTypewriterCoroutine();
    ShowTypingPanel(false);
}

void DialogueUIManager::StopTypewriterCoroutine() {
    currentTypewriterCoroutine.Stop();
    isTyping = false;
}

void DialogueUIManager::StopAllDialogueCoroutines() {
    countdown.Stop();
    CompleteTypewriter();
}

void DialogueUIManager::TriggerDialogueContinue() {
    countdown.Stop();
    SetDialogueInteractionListener(nullptr);
    Notify(std::exchange(currentAutoDialogueCallback, nullptr));
    countdown.ClearDebugInfo();
}

void DialogueUIManager::OnContinueClicked() {
    if (IsSkipConfirmationOpen() || Time::Now() - lastContinueClickTime < continueCooldown) return;
    lastContinueClickTime = Time::Now();
    ShowInteractionPrompt(false);
    Notify(std::exchange(currentInteractionCallback, nullptr));
}

void DialogueUIManager::SetDialogueInteractionListener(Callback listener) {
    ShowInteractionPrompt(listener != nullptr);
    currentInteractionCallback = std::move(listener);
}

void DialogueUIManager::CancelPendingDialoguePlayback(bool resetAutoPauseState) {
    StopAllDialogueCoroutines();
    currentAutoDialogueCallback = nullptr;
    SetDialogueInteractionListener(nullptr);
    HideChoicePanel();
    CloseSkipConfirmation();
    OnCancelAutoDialogue();
    if (resetAutoPauseState) isAutoDialoguePaused = false;
    countdown.ClearDebugInfo();
}

}  // namespace afterhours
