#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/night/WeightModTarget.h"
#include "game/night/effects/EffectCondition.h"
#include "game/night/effects/StudentCapability.h"
#include "game/night/students/StudentMissionState.h"

namespace afterhours {

class InteractableStudent;

// One trait of the student on the same object. Every hook and answer is neutral here, so a trait overrides only what
// it changes. The student calls and asks only those that are effective; a handler of game events tests IsAtWork.
class StudentEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override { SubscribeEvents(); }
    void OnDisabled() override { UnsubscribeEvents(); }

    InteractableStudent* GetOwner() const;
    void SetOwner(InteractableStudent* student);
    bool AreConditionsMet() const;
    bool IsEffective() const { return effectEnabled && AreConditionsMet(); }

    virtual void OnEnterRoom() {}
    virtual void OnEnterRoomAfterMission(StudentMissionState /*state*/) {}
    virtual void OnLeaveRoom() {}
    virtual void OnTurnEnd() {}

    virtual StudentCapability GetCapabilities() const { return StudentCapability::None; }
    virtual float GetWeightMult(WeightModTarget /*target*/) const { return 1; }
    // "Self" rates apply to the owner, "Room" rates to everyone else in the room.
    virtual float GetSelfBoredRateMult() const { return 1; }
    virtual float GetRoomBoredRateMult() const { return 1; }
    virtual float GetSelfHungerDecayMult() const { return 1; }
    virtual float GetSelfThirstDecayMult() const { return 1; }
    virtual float GetRoomHungerDecayMult() const { return 1; }
    virtual float GetRoomThirstDecayMult() const { return 1; }
    virtual int GetFieldAbilityBonus() const { return 0; }
    virtual bool GetFieldReturnGuarantee() const { return false; }
    virtual int GetFieldDurationModifier() const { return 0; }
    virtual int GetFieldExtraItemSlots() const { return 0; }
    virtual int GetHidingCost() const { return 1; }
    virtual int GetRandomSpotCapacityBonus() const { return 0; }

    // Empty: there is nothing to save. A text that cannot be read throws DataError and changes nothing.
    virtual std::string CaptureEffectSaveState() const { return {}; }
    virtual void RestoreEffectSaveState(const std::string& /*json*/) {}
    virtual std::string GetEffectDescription() const = 0;
    // Tells two effects of one class apart in a save.
    virtual std::string GetEffectIdentifier() const;

    int executionPriority = 100;  // Lower runs first.
    std::string effectName;
    bool effectEnabled = true;
    std::vector<EffectCondition> conditions;

protected:
    using Rate = float (StudentEffect::*)() const;

    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}

    // Effective, and its owner is in the room.
    bool IsAtWork() const;
    std::string OwnerName() const;
    std::vector<InteractableStudent*> OthersInRoom() const;
    // The product of the owner's `own` rates and everyone else's `fromOthers`.
    float CombinedRate(Rate own, Rate fromOthers) const;
    void NotifyEffectChanged() const;
    // Adds a line that starts with the owner's name to the coming turn transition.
    void Announce(const std::string& afterName) const;
    // The owner leaves for good, of their own will.
    void WalkOut(const std::string& announcement) const;

private:
    Ref<InteractableStudent> owner;
};

}  // namespace afterhours
