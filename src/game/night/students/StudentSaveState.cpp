#include "game/night/students/StudentSaveState.h"

#include "engine/core/Fields.h"

namespace afterhours {

void StudentEffectSaveRecord::Describe(Fields& fields) {
    fields("effectType", effectType)("effectIdentifier", effectIdentifier)("stateJson", stateJson);
}

void StudentSaveState::Describe(Fields& fields) {
    fields("isActive", isActive)("isInteractable", isInteractable);
    fields("isOnFieldMission", isOnFieldMission)("fieldMissionFailed", fieldMissionFailed);
    fields("fieldMissionSucceeded", fieldMissionSucceeded)("wasCaughtByInstructor", wasCaughtByInstructor);
    fields("isDead", isDead)("isRationalSlave", isRationalSlave);
    fields("hunger", hunger)("thirst", thirst)("affection", affection);
    fields("knockCount", knockCount)("roundsSinceLastKnock", roundsSinceLastKnock)("fieldAbility", fieldAbility);
    fields("appliedItemRecords", appliedItemRecords)("effectStates", effectStates);
}

StudentMissionState StudentSaveState::MissionState() const {
    using enum StudentMissionState;
    if (isDead) return None;
    if (isOnFieldMission) return OnMission;
    if (fieldMissionFailed) return MissionFailed;
    if (fieldMissionSucceeded) return MissionSuccess;
    return wasCaughtByInstructor ? CaughtByInstructor : None;
}

}  // namespace afterhours
