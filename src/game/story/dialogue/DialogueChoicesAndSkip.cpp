#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/IfPresent.h"
#include "game/story/DialogueUIManager.h"
#include "game/story/NewStoryManager.h"

namespace afterhours {

Routine DialogueUIManager::ShowChoices(std::string /*promptText*/, std::vector<ChoiceOption> options,
                                       std::function<void(int)> onChoiceSelected) {
    if (NewStoryManager::Instance) NewStoryManager::Instance->NotifyChoiceNodeEntered();
    CloseSkipConfirmation();
    int selected = -1;
    if (options.empty()) {
        Log::Warning("[DialogueUIManager] 选项列表为空");
    } else if (!choices.IsConfigured()) {
        Log::Error("[DialogueUIManager] 未配置选择按钮或容器");
    } else {
        SetInteractable(skipButton, false);
        choices.Show(*this, options);
        co_await Until([this] { return choices.Selected().has_value(); });
        selected = *choices.Selected();
    }
    HideChoicePanel();
    Notify(onChoiceSelected, selected);
}

void DialogueUIManager::HideChoicePanel() {
    choices.Hide();
    SetInteractable(skipButton, true);
}

// On its way to the next choice a skip cannot be asked for again, and the button says so.
void DialogueUIManager::OnUpdate() {
    SetInteractable(skipButton, !IsChoicePanelVisible() && !ShouldAutoAdvanceForStorySkip());
}

bool DialogueUIManager::IsSkipConfirmationDisabled() {
    return Preferences::GetInt(SkipConfirmDisabledKey) == 1;
}

void DialogueUIManager::ResetSkipConfirmationPreference() {
    Preferences::Delete(SkipConfirmDisabledKey);
    Preferences::Save();
}

bool DialogueUIManager::ShouldAutoAdvanceForStorySkip() {
    return NewStoryManager::Instance && NewStoryManager::Instance->ShouldAutoAdvanceCurrentDialogue();
}

void DialogueUIManager::OnSkipButtonClicked() {
    if (ShouldAutoAdvanceForStorySkip())
        return Log::Info("<color=yellow>[DialogueUIManager]</color> 正在前往下一个选择节点");
    if (IsChoicePanelVisible())
        return Log::Info("<color=yellow>[DialogueUIManager]</color> 当前正在进行选择，不能跳过");
    if (IsSkipConfirmationDisabled() || !skipConfirmPanel) return ExecuteStorySkip();
    PauseAutoDialogue();
    skipConfirmPanel->SetActive(true);
}

void DialogueUIManager::OnConfirmSkipClicked() {
    SetActive(skipConfirmPanel, false);
    ExecuteStorySkip();
}

void DialogueUIManager::OnDontShowSkipConfirmClicked() {
    Preferences::SetInt(SkipConfirmDisabledKey, 1);
    Preferences::Save();
    OnConfirmSkipClicked();
}

// However the question goes away, the pause that it began has to end, or no later line would get its prompt.
void DialogueUIManager::CloseSkipConfirmation() {
    if (!IsSkipConfirmationOpen()) return;
    skipConfirmPanel->SetActive(false);
    ResumeAutoDialogueAfterPopup();
}

void DialogueUIManager::ExecuteStorySkip() {
    NewStoryManager* runtime = NewStoryManager::Instance;
    if (!runtime) Log::Warning("[DialogueUIManager] NewStoryManager 不存在");
    if (!runtime || !runtime->SkipToNextChoiceOrEnd()) ResumeAutoDialogueAfterPopup();
}

}  // namespace afterhours
