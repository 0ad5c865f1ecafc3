/*
 * Holds one pending continue action for the story and runs it when the player taps or when auto
 * mode's wait runs out, whichever comes first. SetDialogueInteractionListener stores the action,
 * and both ways end in TryConsumeDialogueContinue, which empties the slot before calling, so a
 * stored action runs at most once. A change of screen state restarts the auto wait, while
 * CancelPendingInput drops the action. Choices are a separate routine that waits for the story to
 * be in sight and then reports the pick.
 */
#include "game/novel/screens/NovelDialogueScreen.h"

#include "engine/core/Log.h"
#include "engine/ui/IfPresent.h"
#include "game/novel/DialogueManager.h"
#include "game/story/CoversTheStory.h"

namespace afterhours {

void NovelDialogueScreen::Describe(Fields& fields) {
    fields("continueButton", continueButton)("interactionPrompt", interactionPrompt);
    fields("continueCooldown", continueCooldown)("autoDialogueStepDelay", autoDialogueStepDelay);
    autoControls.Describe(fields);
    choices.Describe(fields);
    history.Describe(fields);
    fields.Action("ShowHistory", [this] { ShowHistory(); });
    fields.Action("ClearHistory", [this] { history.ClearHistory(); });
}

void NovelDialogueScreen::OnCreated() {
    WhenClicked(continueButton, this, &NovelDialogueScreen::OnContinueClicked);
    WhenClicked(autoControls.autoDialogueButton, this, &NovelDialogueScreen::OnAutoDialogueButtonClicked);
    WhenClicked(autoControls.confirmAutoDialogueButton, this, &NovelDialogueScreen::OnConfirmAutoDialogue);
    WhenClicked(autoControls.cancelAutoDialogueButton, this, &NovelDialogueScreen::OnCancelAutoDialogue);
    Screens().onStateChanged.Subscribe(this, &NovelDialogueScreen::RestartAutoContinue);
    autoControls.UpdateAutoDialogueButton(false);
    CancelPendingInput();
}

void NovelDialogueScreen::SetDialogueInteractionListener(Callback listener) {
    // Returns before touching the slot, so an action that was already pending stays as it was.
    if (!Screens().IsInStory()) return;
    currentInteractionCallback = std::move(listener);
    ShowInteractionPrompt(true);
    RestartAutoContinue();
}

void NovelDialogueScreen::ShowInteractionPrompt(bool show) {
    SetActive(interactionPrompt, show);
    SetActive(continueButton, show);
}

void NovelDialogueScreen::OnContinueClicked() {
    // Measured from the last accepted tap, as a refused one does not move the time. With 0.5 and a
    // tap taken at 10.0, one at 10.3 is ignored and one at 10.5 counts.
    if (Time::Now(Clock::Real) - lastContinueClickTime < continueCooldown) return;
    lastContinueClickTime = Time::Now(Clock::Real);
    TryConsumeDialogueContinue();
}

bool NovelDialogueScreen::TryConsumeDialogueContinue() {
    // The flag turns away a call made from inside the running callback, which gets false.
    if (isConsumingContinue || !currentInteractionCallback) return false;
    CancelPendingAutoContinue();
    isConsumingContinue = true;
    const ScopeGuard release([this] { isConsumingContinue = false; });
    ShowInteractionPrompt(false);
    // The slot is emptied and the prompt hidden before the call, because the callback may set the
    // next listener. Clearing either afterwards would lose that new action or its prompt.
    std::exchange(currentInteractionCallback, nullptr)();
    return true;
}

void NovelDialogueScreen::RestartAutoContinue() {
    CancelPendingAutoContinue();
    // Does nothing more than cancel when auto mode is off or no action is pending, so it can be
    // called on any change.
    if (isAutoDialogueEnabled && currentInteractionCallback) autoContinue = StartRoutine(AutoContinue());
}

// The sub-screens cover the story, so the wait starts over on the return from them, as it does behind the settings.
Routine NovelDialogueScreen::AutoContinue() {
    co_await WaitInSight(autoDialogueStepDelay, Clock::Real);
    // If another state is showing after the wait, the action stays pending and the next state
    // change starts a new wait.
    if (IsShowing(UIState::InGame)) TryConsumeDialogueContinue();
}

// Leaves isAutoDialogueEnabled alone, so with auto mode on the next listener starts a wait again.
void NovelDialogueScreen::CancelPendingInput() {
    CancelPendingAutoContinue();
    currentInteractionCallback = nullptr;
    ShowInteractionPrompt(false);
    HideChoicePanel();
    SetActive(autoControls.autoDialogueConfirmPanel, false);
}

void NovelDialogueScreen::SetAutoDialogueEnabled(bool enabled) {
    isAutoDialogueEnabled = enabled;
    autoControls.UpdateAutoDialogueButton(enabled);
    Log::Info(enabled ? "<color=green>[UIManager]</color> 自动对话已开启"
                      : "<color=cyan>[UIManager]</color> 自动对话已关闭");
    RestartAutoContinue();
    DialogueManager* box = DialogueManager::Instance;
    // With an action pending, the restart above has already done the work: it starts the wait or
    // stops it. Only without one is the DialogueManager told of the change.
    if (!box || currentInteractionCallback) return;
    if (enabled) return box->TriggerDialogueContinue();
    box->OnAutoDialogueDisabled();
}

void NovelDialogueScreen::OnAutoDialogueButtonClicked() {
    // Turning auto mode off takes effect at once; turning it on goes through the confirm panel.
    if (isAutoDialogueEnabled) return SetAutoDialogueEnabled(false);
    SetActive(autoControls.autoDialogueConfirmPanel, true);
    Log::Info("<color=cyan>[UIManager]</color> 显示自动对话确认弹窗");
}

void NovelDialogueScreen::OnConfirmAutoDialogue() {
    SetAutoDialogueEnabled(true);
    SetActive(autoControls.autoDialogueConfirmPanel, false);
    Log::Info("<color=cyan>[UIManager]</color> 确认开启自动对话");
}

void NovelDialogueScreen::OnCancelAutoDialogue() {
    SetActive(autoControls.autoDialogueConfirmPanel, false);
    Log::Info("<color=cyan>[UIManager]</color> 取消开启自动对话");
}

Routine NovelDialogueScreen::ShowChoices(std::vector<ChoiceOption> options, std::function<void(int)> onChoiceSelected) {
    co_await Until([this] { return IsShowing(UIState::InGame) || !Screens().IsInStory(); });
    // The wait also ends when the story is left, and then the callback is not called.
    if (!IsShowing(UIState::InGame)) co_return;
    choices.Show(*this, options);
    co_await Until([this] { return choices.Selected().has_value(); });
    // Hidden before the callback runs, so choices put up by the callback are not hidden again. The
    // selection is read after this, so Hide() has to leave it in place.
    choices.Hide();
    Notify(onChoiceSelected, *choices.Selected());
}

void NovelDialogueScreen::HideChoicePanel() {
    // CancelPendingInput calls this whether or not choices are up; returning here keeps the log to
    // real changes.
    if (!choices.IsVisible()) return;
    choices.Hide();
    Log::Info("<color=yellow>[UIManager]</color> 选择面板已隐藏");
}

void NovelDialogueScreen::ShowHistory() {
    Screens().OpenSubScreen(UIState::History);
    history.UpdateHistoryDisplay();
}

}  // namespace afterhours
