/*
 * Ties every record of a saved night to its keys in the file, and gives most numbers, texts and
 * lists the limit they must keep. NightGameSaveData::Describe is the root: its lists and optional
 * parts lead on to the Describe of the records nested in them, down to the items a student carries
 * on a field mission. The key strings are the file format, so a renamed key no longer finds its
 * value in saves already written, while a member can be renamed freely.
 */
#include "game/progress/NightGameSaveData.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "game/settings/Reach.h"

namespace afterhours {

void StudentSaveData::Describe(Fields& fields) {
    fields("guid", guid, Reach::Key)("isActive", isActive)("isOnFieldMission", isOnFieldMission);
    fields("fieldMissionFailed", fieldMissionFailed)("fieldMissionSucceeded", fieldMissionSucceeded);
    fields("wasCaughtByInstructor", wasCaughtByInstructor)("isDead", isDead);
    fields("hunger", hunger, Reach::Stat)("thirst", thirst, Reach::Stat);
    fields("affection", affection, Reach::Stat)("knockCount", knockCount, Reach::PerTurn);
    fields("roundsSinceLastKnock", roundsSinceLastKnock, Reach::PerTurn);
    fields("customState", customState, Reach::StateText);
}

void FieldMissionCarriedItemSaveData::Describe(Fields& fields) {
    // The slotIndex is what tells the items of one loadout apart: of entries for places 0, 1 and 0
    // again, the third stands for place 0.
    fields("slotIndex", slotIndex, Reach::Slot)("assetId", assetId)("quantity", quantity, Reach::Stack);
    fields("rarity", rarity);
    fields("customState", customState, Reach::StateText);
}

void FieldMissionSaveData::Describe(Fields& fields) {
    fields("studentGuid", studentGuid, Reach::Key)("remainingTurns", remainingTurns, Reach::Turn);
    fields("fieldAbility", fieldAbility, Reach::Ability);
    // A place of the loadout holds one item: of its copies the last is restored over the others.
    fields("targetSiteId", targetSiteId, Reach::Key)("carriedItems", carriedItems,
                                                     Reach::BagSlots.Once("slotIndex").LastCopyStands());
}

void PendingDeliveryOrderData::Describe(Fields& fields) {
    fields("orderKey", orderKey, Reach::Key)("displayName", displayName, Reach::Label)("amount", amount, Reach::Stack);
    fields("scheduledTurn", scheduledTurn, Reach::Turn);
}

void TurnEventSaveData::Describe(Fields& fields) {
    fields("isDoorReady", isDoorReady)("isWaitingBetweenEvents", isWaitingBetweenEvents);
    // No wait is longer than the door's between two events (TurnEventManager.waitBetweenEvents).
    fields("remainingWait", remainingWait, Within{0, 3})("fieldMissionOfferedThisTurn", fieldMissionOfferedThisTurn);
    fields("pendingCharacterGuid", pendingCharacterGuid, Reach::Key);
    // Once names no key here because the elements are plain strings: the guid itself may stand in
    // the queue one time.
    fields("knockQueueGuids", knockQueueGuids, Reach::RoomObjects.Once(), Reach::Key);
    // Bound without Once, unlike the queue above, so two orders with the same orderKey can wait
    // side by side.
    fields("pendingDeliveryOrders", pendingDeliveryOrders, Reach::Names);
}

void InstructorSaveData::Describe(Fields& fields) {
    fields("knockCount", knockCount, Reach::PerTurn)("roundsSinceLastKnock", roundsSinceLastKnock, Reach::PerTurn);
    // This turn may also be none: the field starts at -1, so it takes TurnOrNone where a delivery
    // order takes Turn.
    fields("scheduledTurn", scheduledTurn, Reach::TurnOrNone);
    fields("goneForeverByGenie", goneForeverByGenie);
}

void SweeperSaveData::Describe(Fields& fields) {
    fields("isActive", isActive)("isInteractable", isInteractable)("knockCount", knockCount, Reach::PerTurn);
    fields("roundsSinceLastKnock", roundsSinceLastKnock, Reach::PerTurn)("angerValue", angerValue, Reach::PerTurn);
    fields("activatedEarly", activatedEarly);
    fields("fixedEveryTwoTurnsMode", fixedEveryTwoTurnsMode);
}

void HideSystemSaveData::Describe(Fields& fields) {
    fields("myBehindSpotActive", myBehindSpotActive)("myBehindSpotCapacity", myBehindSpotCapacity, Reach::Seats);
}

void NightGameDialogueTriggerSaveData::Describe(Fields& fields) {
    fields("saveKey", saveKey, Reach::Key)("hasTriggered", hasTriggered);
}

void NightGameSaveData::Describe(Fields& fields) {
    // The name given to Once has to be a key that the element's own Describe binds, here "guid"
    // and below "studentGuid" and "saveKey". Rename both together.
    fields("currentTurn", currentTurn, Reach::Turn)("students", students,
                                                    Reach::Students.Once("guid").LastCopyStands());
    fields("fieldMissions", fieldMissions, Reach::Students.Once("studentGuid").LastCopyStands());
    fields("turnEventState", turnEventState)("instructorData", instructorData)("sweeperData", sweeperData);
    fields("hideSystemData", hideSystemData)("dialogueTriggerStates", dialogueTriggerStates,
                                             Reach::Names.Once("saveKey").LastCopyStands());
}

// An amount below 2 gives the bare name, so 1 of "Tea" reads "Tea" and 3 read "Tea x3".
std::string PendingDeliveryOrderData::DisplayLabel() const {
    return amount < 2 ? displayName : Format("{0} x{1}", displayName, amount);
}

}  // namespace afterhours
