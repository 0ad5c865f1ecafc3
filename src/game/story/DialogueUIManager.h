#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/UIManagerBase.h"
#include "game/story/ChoiceOption.h"
#include "game/story/Typewriter.h"
#include "game/story/dialogue/AutoCountdown.h"
#include "game/story/dialogue/AutoModeControls.h"
#include "game/story/dialogue/ChoicePanel.h"
#include "game/story/dialogue/DialogueHistory.h"
#include "game/story/dialogue/PortraitSlot.h"

namespace afterhours {

class AudioClip;

// The second game's dialogue screen. It reveals a line and calls back when the line is continued: by a tap, by auto
// mode's countdown, or by a skip on its way to the next choice.
class DialogueUIManager final : public UIManagerBase, public Singleton<DialogueUIManager> {
public:
    static constexpr std::string_view SkipConfirmDisabledKey = "DialogueUI.SkipConfirmDisabled";

    static bool IsSkipConfirmationDisabled();
    static void ResetSkipConfirmationPreference();
    static bool ShouldAutoAdvanceForStorySkip();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Initialize() override;
    std::string GetSceneName() const override { return "DialogueScene"; }
    void RefreshUI() override;

    // SetSpeaker and StartTypewriter in one; it ends when the line has been revealed and continued.
    Routine PlayLine(std::string speakerName, std::string text, float speed = DefaultTypewriterSpeed);
    // "我" shows as the player's nickname; an empty name hides the box.
    void SetSpeaker(const std::string& speakerName, const CharacterImageData* imageData = nullptr);
    // Ends with the reveal; `onComplete` comes when the line is continued.
    Routine StartTypewriter(std::string text, float speed, Callback onComplete = {});
    // Leaves the text as far as it got.
    void CompleteTypewriter();
    void StopTypewriterCoroutine();
    void StopAllDialogueCoroutines();
    void TriggerDialogueContinue();
    void OnContinueClicked();
    // What a tap does now; none hides the prompt.
    void SetDialogueInteractionListener(Callback listener);
    // Drops everything that the screen waits on, without calling back.
    void CancelPendingDialoguePlayback(bool resetAutoPauseState);
    bool IsTyping() const { return isTyping; }

    void ShowDialoguePanel(bool show);
    void ShowTypingPanel(bool show) { SetActive(typingPanel, show); }
    void ShowInteractionPrompt(bool show);
    void EnsureUIComponentsActive();

    // Calls back with the index of the chosen option, or -1 if none could be shown. The prompt is not shown.
    Routine ShowChoices(std::string promptText, std::vector<ChoiceOption> options,
                        std::function<void(int)> onChoiceSelected);
    void HideChoicePanel();
    bool IsChoicePanelVisible() const { return choices.IsVisible(); }

    void SetAutoDialogueEnabled(bool enabled);
    bool IsAutoDialogueEnabled() const { return isAutoDialogueEnabled; }
    bool IsAutoDialoguePaused() const { return isAutoDialoguePaused; }
    bool IsAutoDialogueWaiting() const { return countdown.IsRunning(); }
    void PauseAutoDialogue();
    // After a title card, with its extra wait.
    void ResumeAutoDialogue(float additionalDelay = 0);
    void ResumeAutoDialogueAfterPopup() { ResumeAutoDialogueInternal(0); }

    void OnSkipButtonClicked();
    void OnConfirmSkipClicked();
    void OnCancelSkipClicked() { CloseSkipConfirmation(); }
    void OnDontShowSkipConfirmClicked();

    void AddToHistory(const std::string& speakerName, std::string_view dialogue);
    void PlayButtonClickSound() const;
    void DebugDialogueState() const;

    DialogueHistory& History() { return history; }
    PortraitSlot& Portrait() { return portrait; }

private:
    Routine TypewriterEffect(std::string text, float speed);
    void OnLineRevealed();
    void WaitForTap();

    void InitializeAutoDialogueState();
    void OnAutoDialogueButtonClicked();
    void OnConfirmAutoDialogue();
    void OnCancelAutoDialogue();
    void OnStopAutoDialogueClicked() { SetAutoDialogueEnabled(false); }
    void StartCountdown(float additionalDelay);
    void ResumeAutoDialogueInternal(float additionalDelay);

    bool IsSkipConfirmationOpen() const { return skipConfirmPanel && skipConfirmPanel->IsActiveSelf(); }
    void CloseSkipConfirmation();
    void ExecuteStorySkip();

    Ref<Label> speakerNameText;
    Ref<Label> dialogueText;
    Ref<SceneObject> dialoguePanel;
    Ref<SceneObject> typingPanel;
    Ref<Button> continueButton;
    Ref<SceneObject> interactionPrompt;
    float continueCooldown = 0.5f;
    Ref<Button> showHistoryButton;
    Ref<Button> hideHistoryButton;
    Ref<Button> clearHistoryButton;
    Ref<Button> skipButton;
    Ref<SceneObject> skipConfirmPanel;
    Ref<Button> confirmSkipButton;
    Ref<Button> cancelSkipButton;
    Ref<Button> dontShowSkipConfirmButton;
    Ref<AudioClip> buttonClickSound;
    float buttonClickVolume = 1;
    PortraitSlot portrait;
    DialogueHistory history;
    ChoicePanel choices;
    AutoModeControls autoControls;
    AutoCountdown countdown;

    float lastContinueClickTime = 0;
    Callback currentInteractionCallback;
    Callback currentAutoDialogueCallback;  // The line's own, until it is continued.
    bool isAutoDialogueEnabled = false;
    bool isAutoDialoguePaused = false;
    bool isTyping = false;
    RoutineHandle currentTypewriterCoroutine;
    std::string currentSpeakerForHistory;
};

}  // namespace afterhours
