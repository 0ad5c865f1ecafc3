#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/story/NovelServices.h"
#include "game/story/dialogue/AutoCountdown.h"
#include "game/story/dialogue/PortraitSlot.h"

namespace afterhours {

// The visual novel's dialogue box: it shows who speaks, types the line, and tells the story when the player or auto
// mode has continued it.
class DialogueManager final : public Component, public Singleton<DialogueManager>, public IDialogueBox {
public:
    static bool IsAutoDialogueEnabled();

    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }
    void OnFirstFrame() override { portrait.CacheOriginalImageTransform(); }

    Widgets TintableWidgets() const override;
    Component& RoutineHost() override { return *this; }

    // An empty speaker hides the box and no picture hides the portrait, both only until the typing starts.
    void SetSpeaker(const std::string& speakerName, const CharacterImageData* imageData);
    // Ends with the typing; the callback comes when the line is continued, at most once.
    Routine StartTypewriter(std::string text, float speed, Callback onComplete = {});
    void TriggerDialogueContinue();
    // The text stays as far as it got.
    void CompleteTypewriter();
    void StopAllDialogueCoroutines();
    // The line will never be continued.
    void DropLine();
    bool IsTyping() const { return static_cast<bool>(currentTypewriterCoroutine); }

    // Around a change of chapters.
    void PauseAutoDialogue();
    void ResumeAutoDialogue(float additionalDelay);
    // A line that was counting down waits for a tap instead.
    void OnAutoDialogueDisabled();
    bool IsAutoDialoguePaused() const { return isAutoDialoguePaused; }
    bool IsAutoDialogueWaiting() const { return countdown.IsRunning(); }

    void ShowDialoguePanel(bool show);
    void ShowTypingPanel(bool show);
    void UpdateDebugInfo(std::string_view message) const;
    void EnsureUIComponentsActive();

    AutoCountdown countdown;
    PortraitSlot portrait;

private:
    Routine TypewriterEffect(std::string text, float speed);
    void OnLineTyped();
    void WaitForTap();
    // After a switch of chapters the wait is longer, and its lines say why.
    void StartCountdown(float additionalDelay, bool afterGraphSwitch = false);
    void StopCountdown();
    static void TestAutoDialogue();
    void DebugAutoDialogueState() const;

    Ref<Label> speakerNameText;
    Ref<Label> dialogueText;
    Ref<SceneObject> dialoguePanel;
    Ref<SceneObject> typingPanel;

    RoutineHandle currentTypewriterCoroutine;
    Callback currentAutoDialogueCallback;
    bool isAutoDialoguePaused = false;
    std::string currentSpeakerForHistory;
};

}  // namespace afterhours
