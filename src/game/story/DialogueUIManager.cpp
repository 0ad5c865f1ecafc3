/*
 * Connects the dialogue screen's labels, panels and buttons to its actions and to the parts that
 * hold its history, choices, auto mode and countdown. OnCreated clears the screen and Initialize
 * binds the buttons. After that the speaker's name decides whether the box is seen: SetSpeaker
 * goes through ShowDialoguePanel to EnsureUIComponentsActive. Both the box and the history put
 * names through ShownName, while currentSpeakerForHistory keeps the name as the story gave it.
 */
#include "game/story/DialogueUIManager.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/run/GameFlowManager.h"
#include "game/settings/AudioManager.h"
#include "game/story/NewStoryManager.h"

namespace afterhours {
namespace {

constexpr std::string_view PlayerSpeaker = "我";

// A nickname is the player's own text, so whatever looks like a tag in it is drawn as it is.
std::string ShownName(const std::string& speakerName) {
    // Only an exact "我" is replaced, and without a GameFlowManager even that is shown as it
    // stands.
    if (speakerName != PlayerSpeaker || !GameFlowManager::Instance) return speakerName;
    const std::string& nickname = GameFlowManager::Instance->PlayerNickname();
    return Escaped(nickname);
}

}  // namespace

void DialogueUIManager::Describe(Fields& fields) {
    UIManagerBase::Describe(fields);
    fields("speakerNameText", speakerNameText)("dialogueText", dialogueText)("characterImage", portrait.characterImage);
    fields("dialoguePanel", dialoguePanel)("typingPanel", typingPanel)("continueButton", continueButton);
    fields("interactionPrompt", interactionPrompt)("continueCooldown", continueCooldown);
    fields("showHistoryButton", showHistoryButton)("hideHistoryButton", hideHistoryButton);
    fields("clearHistoryButton", clearHistoryButton)("skipButton", skipButton)("skipConfirmPanel", skipConfirmPanel);
    fields("confirmSkipButton", confirmSkipButton)("cancelSkipButton", cancelSkipButton);
    fields("dontShowSkipConfirmButton", dontShowSkipConfirmButton);
    fields("buttonClickSound", buttonClickSound)("buttonClickVolume", buttonClickVolume);
    fields.Action("PlayButtonClickSound", [this] { PlayButtonClickSound(); });
    // These parts add their own entries to the same Fields; the portrait's image is listed by hand
    // above.
    history.Describe(fields);
    choices.Describe(fields);
    autoControls.Describe(fields);
    countdown.Describe(fields);
}

// The screen is cleared here, not on its first frame, for a graph may start before that.
void DialogueUIManager::OnCreated() {
    // An instance that fails to claim the singleton stops here and leaves the screen as it is.
    if (!ClaimInstance()) return;
    history.HideHistory();
    CancelPendingDialoguePlayback(true);
    InitializeAutoDialogueState();
    ShowDialoguePanel(false);
}

void DialogueUIManager::OnFirstFrame() {
    UIManagerBase::OnFirstFrame();
    portrait.CacheOriginalImageTransform();
}

void DialogueUIManager::Initialize() {
    BindButton(continueButton, [this] { OnContinueClicked(); });
    BindButton(showHistoryButton, [this] { history.ShowHistory(); });
    BindButton(hideHistoryButton, [this] { history.HideHistory(); });
    BindButton(clearHistoryButton, [this] { history.ClearHistory(); });
    BindButton(autoControls.autoDialogueButton, [this] { OnAutoDialogueButtonClicked(); });
    BindButton(autoControls.confirmAutoDialogueButton, [this] { OnConfirmAutoDialogue(); });
    BindButton(autoControls.cancelAutoDialogueButton, [this] { OnCancelAutoDialogue(); });
    BindButton(autoControls.stopAutoDialogueButton, [this] { OnStopAutoDialogueClicked(); });
    BindButton(skipButton, [this] { OnSkipButtonClicked(); });
    BindButton(confirmSkipButton, [this] { OnConfirmSkipClicked(); });
    BindButton(cancelSkipButton, [this] { OnCancelSkipClicked(); });
    BindButton(dontShowSkipConfirmButton, [this] { OnDontShowSkipConfirmClicked(); });
}

void DialogueUIManager::RefreshUI() {
    UIManagerBase::RefreshUI();
    // The state is kept in this class and handed over, so the button has to be told again at each
    // refresh.
    autoControls.UpdateAutoDialogueButton(isAutoDialogueEnabled);
}

void DialogueUIManager::SetSpeaker(const std::string& speakerName, const CharacterImageData* imageData) {
    ShowDialoguePanel(!speakerName.empty());
    // Returns before the name, the label and the portrait are touched, so an empty name leaves the
    // previous ones in place behind the hidden box.
    if (speakerName.empty()) return ShowTypingPanel(false);
    // The raw name, not the nickname: for "我" this stays "我" while the label shows the nickname.
    currentSpeakerForHistory = speakerName;
    SetText(speakerNameText, ShownName(speakerName));
    portrait.Show(imageData);
}

void DialogueUIManager::ShowDialoguePanel(bool show) {
    // Hiding switches off the panel alone. Showing also switches on the labels and the portrait,
    // which may have been turned off separately.
    if (show) return EnsureUIComponentsActive();
    SetActive(dialoguePanel, false);
}

// The prompt and the button switch together, so that the button is not left to tap once the prompt
// is gone.
void DialogueUIManager::ShowInteractionPrompt(bool show) {
    SetActive(interactionPrompt, show);
    SetActive(continueButton, show);
}

void DialogueUIManager::EnsureUIComponentsActive() {
    SetActive(dialoguePanel, true);
    SetActive(speakerNameText, true);
    SetActive(dialogueText, true);
    portrait.ActivateIfFilled();
}

void DialogueUIManager::AddToHistory(const std::string& speakerName, std::string_view dialogue) {
    // The history receives the finished name, so an entry for "我" carries the nickname held at
    // that moment.
    history.AddToHistory(ShownName(speakerName), dialogue);
}

void DialogueUIManager::PlayButtonClickSound() const {
    AudioManager::PlaySFX(buttonClickSound, buttonClickVolume);
}

// The last two values say only whether a callback is set: first the one that belongs to the line,
// then the one that a tap would call.
void DialogueUIManager::DebugDialogueState() const {
    Log::Info(
        "<color=cyan>=== DialogueUIManager 状态 ===</color>\n正在打字: {0}\n自动对话启用: {1}\n自动对话暂停: {2}\n"
        "跳过自动推进: {3}\n历史可见: {4}\n选择面板可见: {5}\n跳过弹窗可见: {6}\n等待回调: {7}\n交互回调: {8}",
        isTyping, isAutoDialogueEnabled, isAutoDialoguePaused, ShouldAutoAdvanceForStorySkip(),
        history.IsHistoryVisible(), IsChoicePanelVisible(), IsSkipConfirmationOpen(),
        currentAutoDialogueCallback != nullptr, currentInteractionCallback != nullptr);
}

}  // namespace afterhours
