#pragma once

#include <vector>

#include "game/missions/FieldMissionLoadout.h"
#include "game/night/door/InteractableItemCharacter.h"

namespace afterhours {

class FieldMissionSlotUI;
class StudentAvatar;

// The offer of a field mission: a visitor that never knocks, whose picture is a row of the students who may go and
// whose talk is the dispatch selector.
class FieldMissionCharacter : public InteractableItemCharacter {
public:
    void Describe(Fields& fields) override;
    void OnClick() override {}
    float GetDrawProbability(int /*studentsAlreadyDrawn*/) const override { return 0; }
    Talk BuildDoorDialogue(int knockCount) override;
    SceneObject* ShowCharacterDisplay() override;

    // `complete` is called whatever the player chooses; for "再等等看", `continueWait` is called before it.
    void TriggerFieldMissionEvent(Callback continueWait, Callback complete);
    // `chosen` holds the inventory's own stacks.
    void Dispatch(const FieldMissionLoadout& chosen);
    void HandleContinueWait();

    FieldMissionSlotUI* SlotUIPrefab() const { return slotUIPrefab; }
    SceneObject* SlotContainer() const { return slotContainer; }
    AudioClip* SelectSound() const { return selectSound; }
    const std::vector<Ref<StudentAvatar>>& GetSpawnedAvatars() const { return spawnedAvatars; }

protected:
    void OnDoorEventEnd(Callback callback) override;

private:
    void CleanupAvatars();
    void ReturnToRoom();

    TemplateOf<FieldMissionSlotUI> slotUIPrefab;
    Ref<SceneObject> slotContainer;
    Ref<AudioClip> selectSound;

    Callback onComplete;
    Callback onContinueWait;
    std::vector<Ref<InteractableStudent>> availableStudents;
    std::vector<Ref<StudentAvatar>> spawnedAvatars;
};

}  // namespace afterhours
