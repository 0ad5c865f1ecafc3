#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PointerEvent.h"
#include "game/items/IItemApplyTarget.h"
#include "game/night/WeightModTarget.h"
#include "game/night/door/InteractableItemCharacter.h"
#include "game/night/effects/StudentCapability.h"
#include "game/night/students/AppliedItemHistory.h"
#include "game/night/students/StudentMissionState.h"

namespace afterhours {

class DraggableStudent;
class FieldMissionLoadout;
class StudentAvatar;
class StudentEffect;
class StudentTooltip;
struct StudentEffectSaveRecord;

// A classmate of the night: knocks, is let in or turned away, eats what the player drags onto them, and may be sent
// out, caught or lost for good. Their traits are the StudentEffects on the same object. The work is divided among
// InteractableStudent.cpp (door and room), StudentTraits.cpp, StudentItems.cpp and StudentSaves.cpp.
class InteractableStudent : public InteractableItemCharacter,
                            public IItemApplyTarget,
                            public IItemApplyTargetListener,
                            public DropHandler {
public:
    static constexpr int MaxFieldAbility = 15;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnClick() override { PlayRoomDialogue(); }
    void OnHoverEnter() override;
    void OnHoverExit() override;

    // The door. An answer takes effect when the talk is over.
    using InteractableItemCharacter::GetDrawProbability;
    float GetDrawProbability(int studentsAlreadyDrawn) const override;
    Talk BuildDoorDialogue(int knockCount) override;
    void AcceptStudent();
    void RejectStudent();

    // The room.
    void EnterRoom();
    virtual void LeaveRoom();
    virtual void LeaveRoomDead();
    // True while LeaveRoom runs, when the student still counts as present.
    bool IsLeaving() const { return isLeaving; }
    virtual void ProcessTurnEnd();
    // The dead never knock or enter again.
    virtual void MarkDead();
    virtual void ExpelForeverByDead();

    // Missions and raids. An outcome goes through its Mark..., on which characters hang rules of their own.
    StudentMissionState MissionState() const { return missionState; }
    void SetMissionState(StudentMissionState state);
    bool IsOnFieldMission() const { return missionState == StudentMissionState::OnMission; }
    bool FieldMissionFailed() const { return missionState == StudentMissionState::MissionFailed; }
    bool FieldMissionSucceeded() const { return missionState == StudentMissionState::MissionSuccess; }
    bool WasCaughtByInstructor() const { return missionState == StudentMissionState::CaughtByInstructor; }
    // Any of the last three.
    bool IsReturning() const;
    virtual void MarkFieldMissionFailed() { SetMissionState(StudentMissionState::MissionFailed); }
    virtual void MarkFieldMissionSucceeded() { SetMissionState(StudentMissionState::MissionSuccess); }
    virtual void MarkCaughtByInstructor() { SetMissionState(StudentMissionState::CaughtByInstructor); }
    void AddFieldAbility(int amount);
    void PlayEnterDoorSound() const;
    void PlayJungleReturnSound() const;
    void PlayJungleLeaveSound() const;

    // The effects, in order of priority, and what the effective ones add up to.
    std::vector<StudentEffect*> GetAllEffects() const;
    std::vector<StudentEffect*> EffectiveEffects() const;
    void RefreshEffects();
    void NotifyEffectsChanged() const { OnEffectsChanged.Raise(); }
    StudentCapability GetCapabilities() const;
    bool HasCapability(StudentCapability anyOf) const { return HasAny(GetCapabilities(), anyOf); }
    float GetWeightMult(WeightModTarget target) const;
    virtual int GetEffectiveFieldAbility() const;
    virtual int GetEffectiveFieldAbility(const FieldMissionLoadout&) const { return GetEffectiveFieldAbility(); }
    virtual bool HasGuaranteedReturn() const;
    virtual bool HasGuaranteedReturn(const FieldMissionLoadout&) const { return HasGuaranteedReturn(); }
    int GetFieldDurationModifier() const;
    int GetFieldExtraItemSlots() const;
    virtual int GetHidingCost() const;
    int GetRandomSpotCapacityBonus() const;
    std::string GetCombinedEffectDescription() const;
    // These ask the first effect of their kind, effective or not.
    bool HasTag(std::string_view tag) const;
    bool IsBored() const;
    int FatigueStacks() const;

    // Items.
    std::string TargetName() const override { return ObjectName(); }
    CharacterStats* Stats() const override;
    // 0 without stats.
    float Affection() const;
    void OnDrop(const PointerEvent& event) override;
    void OnItemApplied(ItemBase& item) override;
    int GetAppliedItemCount(int assetId) const { return itemHistory.CountOf(assetId); }
    int GetAppliedItemCount(const ItemBase* kind) const;
    bool HasAppliedItemHistory(int assetId) const { return GetAppliedItemCount(assetId) > 0; }
    bool HasAppliedItemHistory(const ItemBase* kind) const { return GetAppliedItemCount(kind) > 0; }

    // A rational slave now and then says another student's line.
    bool IsRationalSlave() const { return isRationalSlave; }
    void AssignRationalSlaveForNewSession();
    void RestoreRationalSlaveFlag(bool flag) { isRationalSlave = flag; }

    std::string CaptureSaveState() const override;
    void RestoreSaveState(const std::string& text) override;

    TemplateOf<DraggableStudent> draggableStudent;
    TemplateOf<StudentAvatar> avatarPrefab;
    Template markerPrefab;  // Shows which way the student is while out of view.
    int fieldAbility = 5;
    bool isDead = false;
    Event<> OnEffectsChanged;

protected:
    void HandleDoorEventComplete(Callback onComplete) override;
    virtual std::string GetFirstKnockLine() const;
    virtual std::string GetRepeatKnockLine(int knockCount) const;
    virtual void OnEnterRoom() {}
    virtual void OnLeaveRoom() {}
    // Also when an effect has just made the student leave.
    virtual void OnTurnEnd() {}
    virtual void OnMissionStateChanged();
    virtual void OnItemAppliedByItem(ItemBase& /*item*/) {}
    virtual void RecoverAfterMission();
    void RecordAppliedItem(int assetId) { itemHistory.Record(assetId); }

private:
    // Gives the number of effects that were told.
    int AnnounceEntryToEffects();
    void LogEntry(int effectCount) const;
    void CollectEffects() const;
    std::vector<StudentEffectSaveRecord> CaptureEffectStates() const;
    void RestoreEffectStates(const std::vector<StudentEffectSaveRecord>& records);

    Ref<Image> characterImage;
    Ref<AudioClip> enterDoorSound;
    Ref<AudioClip> jungleReturnSound;
    Ref<AudioClip> jungleLeaveSound;
    Ref<StudentTooltip> tooltip;
    std::vector<float> drawProbabilityByQueueCount{0.2f, 0.05f, 0.01f, 0.0001f};
    float missionReturnHungerMin = 2;
    float missionReturnHungerMax = 4;
    float missionReturnThirstMin = 2;
    float missionReturnThirstMax = 4;

    StudentMissionState missionState = StudentMissionState::None;
    bool isRationalSlave = false;
    bool acceptedThisKnock = false;
    bool isLeaving = false;
    AppliedItemHistory itemHistory;
    mutable std::vector<Ref<StudentEffect>> effects;  // Collected on first use.
};

}  // namespace afterhours
