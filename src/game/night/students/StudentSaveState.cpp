/*
 * Names the saved fields of a student and of its effects, and reduces the saved mission flags to
 * one state. The Reach arguments attach rules to the fields that need them.
 */
#include "game/night/students/StudentSaveState.h"

#include "engine/core/Fields.h"
#include "game/settings/Reach.h"

namespace afterhours {

void StudentEffectSaveRecord::Describe(Fields& fields) {
    fields("effectType", effectType, Reach::Key)("effectIdentifier", effectIdentifier, Reach::Key);
    fields("stateJson", stateJson, Reach::StateText);
}

void StudentSaveState::Describe(Fields& fields) {
    fields("isActive", isActive)("isInteractable", isInteractable);
    fields("isOnFieldMission", isOnFieldMission)("fieldMissionFailed", fieldMissionFailed);
    fields("fieldMissionSucceeded", fieldMissionSucceeded)("wasCaughtByInstructor", wasCaughtByInstructor);
    fields("isDead", isDead)("isRationalSlave", isRationalSlave);
    fields("hunger", hunger, Reach::Stat)("thirst", thirst, Reach::Stat)("affection", affection, Reach::Stat);
    fields("knockCount", knockCount, Reach::PerTurn)("roundsSinceLastKnock", roundsSinceLastKnock, Reach::PerTurn);
    fields("fieldAbility", fieldAbility, Reach::Ability);
    // The keys that identify an entry are assetId for items, and type and identifier together for
    // effects.
    fields("appliedItemRecords", appliedItemRecords, Reach::ItemKinds.Once("assetId"))(
        "effectStates", effectStates, Reach::Names.Once("effectType", "effectIdentifier").LastCopyStands());
}

// A text may have several flags set; the first in this order wins. isOnFieldMission with
// fieldMissionFailed gives OnMission, and isDead gives None whatever else is set.
StudentMissionState StudentSaveState::MissionState() const {
    using enum StudentMissionState;
    if (isDead) return None;
    if (isOnFieldMission) return OnMission;
    if (fieldMissionFailed) return MissionFailed;
    if (fieldMissionSucceeded) return MissionSuccess;
    return wasCaughtByInstructor ? CaughtByInstructor : None;
}

}  // namespace afterhours
