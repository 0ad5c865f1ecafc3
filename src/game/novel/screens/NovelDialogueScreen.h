#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/novel/screens/NovelScreen.h"
#include "game/story/dialogue/AutoModeControls.h"
#include "game/story/dialogue/ChoicePanel.h"
#include "game/story/dialogue/DialogueHistory.h"

namespace afterhours {

// The player's side of the story: the tap that continues a line, auto mode, the choices and the history. What comes
// up behind a sub-screen waits for the player's return, and auto mode holds while any screen covers the story.
class NovelDialogueScreen final : public NovelScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Replaces the one pending action. Outside the story it is dropped.
    void SetDialogueInteractionListener(Callback listener);
    void OnContinueClicked();
    bool TryConsumeDialogueContinue();
    // Forgets the pending continue and the choices.
    void CancelPendingInput();

    bool IsAutoDialogueEnabled() const { return isAutoDialogueEnabled; }
    void SetAutoDialogueEnabled(bool enabled);

    // Outside the story it ends without a selection.
    Routine ShowChoices(std::vector<ChoiceOption> options, std::function<void(int)> onChoiceSelected);
    void HideChoicePanel();
    bool IsChoicePanelVisible() const { return choices.IsVisible(); }

    void ShowHistory();

    DialogueHistory history;

private:
    void ShowInteractionPrompt(bool show);
    void RestartAutoContinue();
    Routine AutoContinue();
    void CancelPendingAutoContinue() { autoContinue.Stop(); }
    void OnAutoDialogueButtonClicked();
    void OnConfirmAutoDialogue();
    void OnCancelAutoDialogue();

    Ref<Button> continueButton;
    Ref<SceneObject> interactionPrompt;
    float continueCooldown = 0.5f;
    float autoDialogueStepDelay = 1.2f;
    AutoModeControls autoControls;
    ChoicePanel choices{ChoicePanel::Anchoring::AllOrNone};

    Callback currentInteractionCallback;
    float lastContinueClickTime = 0;
    bool isConsumingContinue = false;
    bool isAutoDialogueEnabled = false;
    RoutineHandle autoContinue;
};

}  // namespace afterhours
