#pragma once

#include <vector>

#include "game/night/door/AngryShake.h"
#include "game/night/door/CharacterDrawProfile.h"
#include "game/night/room/PortrayedItem.h"

namespace afterhours {

class AudioClip;

enum class CharacterType { Classmate, Instructor, Sweeper, Special };

// Anyone who knocks at the door: it counts its knocks, knows its chance to knock, and plays its door talk.
class InteractableItemCharacter : public PortrayedItem {
public:
    void Describe(Fields& fields) override;
    void OnDisabled() override;

    // From 0 to 1.
    float GetDrawProbability(const CharacterDrawContext& context) const;
    // A class that overrides this decides its whole chance here. Otherwise the next three decide it.
    virtual float GetDrawProbability(int studentsAlreadyDrawn) const;
    virtual bool CanParticipateInDraw(const CharacterDrawContext& /*context*/) const { return true; }
    virtual float EvaluateConfiguredDrawProbability(const CharacterDrawContext& context) const;
    virtual float GetDrawProbabilityMultiplier(const CharacterDrawContext& /*context*/) const { return 1; }
    virtual float GetWeightMultiplier() const { return 1; }
    const CharacterDrawProfile& DrawProfile() const { return drawProfile; }

    // This night's door events, the running one included.
    int KnockCount() const { return knockCount; }
    void SetKnockCount(int count) { knockCount = count; }
    int RoundsSinceLastKnock() const { return roundsSinceLastKnock; }
    void SetRoundsSinceLastKnock(int rounds) { roundsSinceLastKnock = rounds; }
    void AdvanceKnockCounter() { ++roundsSinceLastKnock; }
    virtual void ResetKnockCounter() { roundsSinceLastKnock = 0; }

    void PlayKnockSound() const;
    void PlayDoorEvent(Callback onComplete = {});
    // `knockCount` is 1 at the night's first door event. An empty talk ends the event at once.
    virtual Talk BuildDoorDialogue(int knockCount) = 0;
    virtual void DebugInjectToKnockQueue();

    SceneObject* ResolveCharacterDisplayPrefab(SceneObject* overridePrefab = nullptr) const override;
    // Shakes `target`, else the current picture, else (if `ensureVisible`) a new one.
    virtual void PlayAngryDisplay(AngryStyle style, SceneObject* target = nullptr, bool ensureVisible = false);

    CharacterType characterType = CharacterType::Classmate;

protected:
    // After the door talk: back to the room, then HandleDoorEventComplete. An override takes over the whole end, and
    // calls back once the door may go on, or never if the night is over.
    virtual void OnDoorEventEnd(Callback onComplete);
    // It calls back exactly once, when the visitor's business is done.
    virtual void HandleDoorEventComplete(Callback onComplete) { Notify(std::move(onComplete)); }

    // A step of a talk that starts PlayAngryDisplay; the talk goes on while the picture shakes.
    Talk AngryThen(AngryStyle style, Ref<SceneObject> target = nullptr, bool ensureVisible = false);

    std::vector<Template> characterDisplayPrefabs;
    CharacterDrawProfile drawProfile;
    Ref<AudioClip> knockSound;
    Color angryTintColor{1, 0.35f, 0.35f, 1};
    // Set before every BuildDoorDialogue, which clears it to keep the picture from being shown.
    bool autoShowDoorDisplay = true;

private:
    Routine RunDoorEvent(Callback onComplete);

    int knockCount = 0;
    int roundsSinceLastKnock = 0;
    RoutineHandle angryDisplay;
};

}  // namespace afterhours
