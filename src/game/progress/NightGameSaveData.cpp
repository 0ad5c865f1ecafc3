#include "game/progress/NightGameSaveData.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void StudentSaveData::Describe(Fields& fields) {
    fields("guid", guid)("isActive", isActive)("isOnFieldMission", isOnFieldMission);
    fields("fieldMissionFailed", fieldMissionFailed)("fieldMissionSucceeded", fieldMissionSucceeded);
    fields("wasCaughtByInstructor", wasCaughtByInstructor)("isDead", isDead)("hunger", hunger)("thirst", thirst);
    fields("affection", affection)("knockCount", knockCount)("roundsSinceLastKnock", roundsSinceLastKnock);
    fields("customState", customState);
}

void FieldMissionCarriedItemSaveData::Describe(Fields& fields) {
    fields("slotIndex", slotIndex)("assetId", assetId)("quantity", quantity)("rarity", rarity);
    fields("customState", customState);
}

void FieldMissionSaveData::Describe(Fields& fields) {
    fields("studentGuid", studentGuid)("remainingTurns", remainingTurns)("fieldAbility", fieldAbility);
    fields("targetSiteId", targetSiteId)("carriedItems", carriedItems);
}

void PendingDeliveryOrderData::Describe(Fields& fields) {
    fields("orderKey", orderKey)("displayName", displayName)("amount", amount)("scheduledTurn", scheduledTurn);
}

void TurnEventSaveData::Describe(Fields& fields) {
    fields("isDoorReady", isDoorReady)("isWaitingBetweenEvents", isWaitingBetweenEvents);
    fields("remainingWait", remainingWait)("fieldMissionOfferedThisTurn", fieldMissionOfferedThisTurn);
    fields("pendingCharacterGuid", pendingCharacterGuid)("knockQueueGuids", knockQueueGuids);
    fields("pendingDeliveryOrders", pendingDeliveryOrders);
}

void InstructorSaveData::Describe(Fields& fields) {
    fields("knockCount", knockCount)("roundsSinceLastKnock", roundsSinceLastKnock)("scheduledTurn", scheduledTurn);
    fields("goneForeverByGenie", goneForeverByGenie);
}

void SweeperSaveData::Describe(Fields& fields) {
    fields("isActive", isActive)("isInteractable", isInteractable)("knockCount", knockCount);
    fields("roundsSinceLastKnock", roundsSinceLastKnock)("angerValue", angerValue)("activatedEarly", activatedEarly);
    fields("fixedEveryTwoTurnsMode", fixedEveryTwoTurnsMode);
}

void HideSystemSaveData::Describe(Fields& fields) {
    fields("myBehindSpotActive", myBehindSpotActive)("myBehindSpotCapacity", myBehindSpotCapacity);
}

void NightGameDialogueTriggerSaveData::Describe(Fields& fields) {
    fields("saveKey", saveKey)("hasTriggered", hasTriggered);
}

void NightGameSaveData::Describe(Fields& fields) {
    fields("currentTurn", currentTurn)("students", students)("fieldMissions", fieldMissions);
    fields("turnEventState", turnEventState)("instructorData", instructorData)("sweeperData", sweeperData);
    fields("hideSystemData", hideSystemData)("dialogueTriggerStates", dialogueTriggerStates);
}

std::string PendingDeliveryOrderData::DisplayLabel() const {
    return amount < 2 ? displayName : Format("{0} x{1}", displayName, amount);
}

}  // namespace afterhours
