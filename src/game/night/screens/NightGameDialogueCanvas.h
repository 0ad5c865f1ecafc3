#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/night/screens/HudHold.h"
#include "game/night/talk/DoorEventNode.h"

namespace afterhours {

class AffectionTextEffect;
class Button;
class InteractableStudent;
class Label;

// The panel on which the night's talks are heard: a typed line, choice buttons and the speaker's picture. The scene has
// two, one for the door and one for the room, which also shows how much the student likes the player.
class NightGameDialogueCanvas : public Component {
public:
    static inline Ref<NightGameDialogueCanvas> Instance;
    static inline Ref<NightGameDialogueCanvas> RoomInstance;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    bool IsShown() const { return isShown; }
    void Show();
    void Hide();

    // A click completes the line; the click after that calls `onNext`.
    void ShowDialogue(const std::string& text, float speed, Callback onNext);
    // The line stays on screen.
    void ShowChoices(const std::vector<DoorChoice>& choices);
    // Sets the line at once and leaves the choices as they are.
    void SetDialogueText(const std::string& text);
    void SetDialogueStudent(InteractableStudent* student);
    void RefreshAffectionUI();

    void StopTypewriter() { typewriter.Stop(); }
    void ClearChoices();
    void ClearCharacterDisplays();
    void ResetCanvasTransientState(bool clearTexts, bool clearDialogueStudent);
    // Fills the screen. Whatever is put under it is destroyed when the canvas is hidden.
    SceneObject* CharacterDisplayParent() const { return characterDisplayParent; }

private:
    enum class LineState { Idle, Typing, WaitingForClick };

    void SetLine(const std::string& text);
    void SetLineState(LineState state);
    Routine Type(std::string text, float speed);
    void OnBoxClicked(const std::string& text, const Callback& onNext);
    void AddChoiceButton(const DoorChoice& choice);
    void OnCovered();

    std::optional<float> AffectionToShow() const;
    void SpawnAffectionReadout();
    void DestroyAffectionReadout();

    bool isRoomCanvas = false;
    Ref<SceneObject> panelRoot;
    Ref<Label> speakerText;
    Ref<Label> dialogueText;
    Ref<Button> dialogueBox;
    Ref<SceneObject> continueMark;
    Ref<SceneObject> choiceContainer;
    Template choiceButtonPrefab;
    TemplateOf<AffectionTextEffect> affectionPrefab;
    Ref<SceneObject> affectionSpawnParent;
    Ref<SceneObject> characterDisplayParent;

    Ref<AffectionTextEffect> affectionInstance;
    Ref<InteractableStudent> currentDialogueStudent;
    std::optional<float> lastDisplayedAffection;
    RoutineHandle typewriter;
    LineState lineState = LineState::Idle;
    bool isShown = false;
    std::optional<HudHold> hudHold;
};

}  // namespace afterhours
