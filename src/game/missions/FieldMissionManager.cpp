/*
 * Holds the running field missions from the moment a student is sent until they are settled, also
 * across a save. At the end of a turn, AnnounceReturningStudents fixes the outcome of missions
 * with one turn left, and ProcessTurn then counts down and resolves those that have run out. The
 * announcement has to come first, or the result would be rolled without the player having been
 * told. ProcessTurn also restarts the harvest and loss reports, which are filled while missions
 * are resolved.
 */
#include "game/missions/FieldMissionManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/ItemBase.h"
#include "game/items/ResourcePool.h"
#include "game/night/NightGameManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NightGameSaveData.h"

namespace afterhours {

namespace {

// Needs an outcome in previewSuccess, which the caller sets just before.
const char* Announcement(const FieldMission& mission) {
    if (*mission.previewSuccess) return " 回来了";
    return mission.GetFailureGiftEffect() ? "虽然打野失败了，但是他给你留了些东西..." : " 打野失败了";
}

// For missions that are dropped without being settled; the items are the mission's own clones, not
// the inventory's stacks.
void DestroyLoadoutItems(const FieldMission& mission) {
    for (ItemBase* item : mission.loadout.CarriedItems()) Destroy(item);
}

}  // namespace

void FieldMissionManager::WeightedPool::Describe(Fields& fields) {
    fields("pool", pool)("weight", weight);
}

void FieldMissionManager::Describe(Fields& fields) {
    fields("minDuration", minDuration)("maxDuration", maxDuration);
    fields("baseSuccessChance", baseSuccessChance)("successChancePerAbility", successChancePerAbility);
    fields("maxSuccessChance", maxSuccessChance);
    fields("successItemKeepChanceBase", successItemKeepChanceBase);
    fields("successItemKeepChancePerAbility", successItemKeepChancePerAbility);
    fields("failItemKeepChanceBase", failItemKeepChanceBase);
    fields("failItemKeepChancePerAbility", failItemKeepChancePerAbility);
    fields("baseItemCenter", baseItemCenter)("itemCenterPerAbility", itemCenterPerAbility);
    fields("itemCountSpread", itemCountSpread)("itemCountMin", itemCountMin)("itemCountMax", itemCountMax);
    fields("lootPools", lootPools);
}

bool FieldMissionManager::IsOnMission(const InteractableStudent* student) const {
    // The null test matters: a mission whose student is gone would otherwise match a null
    // argument.
    return student && std::ranges::any_of(activeMissions, [&](const auto& each) { return each.student == student; });
}

bool FieldMissionManager::SendOnMission(InteractableStudent* student, const FieldMissionLoadout& loadout) {
    // Refusals come before anything is changed, so the caller still has the items and can put them
    // back.
    if (!student || student->IsOnFieldMission() || IsOnMission(student) || !student->IsActive()) return false;
    // At least 1, since only missions with exactly 1 turn left are announced. A draw of 3 with a
    // modifier of -4 would give -1, and the student would come back unannounced.
    const int turns = std::max(1, Random::Range(minDuration, maxDuration + 1) + student->GetFieldDurationModifier());
    // The mission is begun before the student leaves the room and changes state, so it records the
    // ability from before that.
    Adopt(FieldMission::Begin(*student, turns, loadout));
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportFieldMissionSent();
    student->LeaveRoom();
    student->PlayJungleLeaveSound();
    student->SetMissionState(StudentMissionState::OnMission);
    Log::Info("[FieldMission] 派遣 {0} 打野，预计 {1} 回合后返回。", student->itemName, turns);
    return true;
}

// Kept under the manager, the carried items go with the night however it ends.
void FieldMissionManager::Adopt(FieldMission mission) {
    for (ItemBase* item : mission.loadout.CarriedItems()) {
        // Carried items are switched off while they are away; BringBack switches on those that are
        // kept.
        SetActive(item, false);
        item->Owner().SetParent(this);
    }
    activeMissions.push_back(std::move(mission));
}

void FieldMissionManager::AnnounceReturningStudents() {
    if (!NightGameManager::Instance) return;
    for (FieldMission& mission : activeMissions) {
        // One turn left means that the next ProcessTurn brings the mission to 0 and resolves it.
        if (!mission.student || mission.remainingTurns != 1) continue;
        // Stored in the mission, so that RollMissionSuccess gives the same answer when the mission
        // is resolved.
        mission.previewSuccess = RollMissionSuccess(mission);
        NightGameManager::Instance->AddTurnEndMessage(mission.student->itemName + Announcement(mission));
    }
}

void FieldMissionManager::ProcessTurn() {
    BeginCurrentTurnResultRecord();
    // Runs backwards because finished missions are erased on the way; an erase moves only entries
    // that have already been handled.
    for (int index = ActiveMissionCount() - 1; index >= 0; --index) {
        // A mission with 2 turns left goes to 1 and stays; one with 1 goes to 0 and is over. If
        // the student is gone, it ends at once, whatever the count.
        if (activeMissions[index].student && --activeMissions[index].remainingTurns > 0) continue;
        // Taken off the list before it is resolved, so IsOnMission no longer reports the student
        // while the return is being settled.
        const FieldMission over = std::move(activeMissions[index]);
        activeMissions.erase(activeMissions.begin() + index);
        if (over.student) {
            ResolveMission(over);
        } else {
            DestroyLoadoutItems(over);
        }
    }
}

void FieldMissionManager::BeginCurrentTurnResultRecord() {
    harvest.Begin();
    losses.Begin();
}

void FieldMissionManager::RecordMissionHarvest(const InteractableStudent& student, const ItemNames& names) {
    harvest.Record(student.itemName, names);
}

void FieldMissionManager::RecordMissionLostItems(const InteractableStudent& student, const ItemNames& names) {
    losses.Record(student.itemName, names);
}

std::vector<FieldMissionSaveData> FieldMissionManager::GetActiveMissionsForSave() const {
    std::vector<FieldMissionSaveData> saved;
    for (const FieldMission& mission : activeMissions) {
        if (mission.student) saved.push_back(mission.ToSave());
    }
    return saved;
}

// Replaces whatever is running. The old items are destroyed first, as they would otherwise stay
// behind as inactive children of the manager. Students are looked up by guid, so they must be in
// the night already; a mission whose student is not found is dropped.
void FieldMissionManager::RestoreFromSave(const std::vector<FieldMissionSaveData>& missions) {
    std::ranges::for_each(activeMissions, DestroyLoadoutItems);
    activeMissions.clear();
    if (!NightGameManager::Instance) return;
    for (const FieldMissionSaveData& saved : missions) {
        InteractableStudent* student = NightGameManager::Instance->TryGetStudent(saved.studentGuid);
        if (!student) continue;
        // Goes through Adopt and not SendOnMission, so a load draws no new duration, plays no
        // leaving sound and does not count as another mission sent.
        Adopt(FieldMission::FromSave(*student, saved));
        student->SetMissionState(StudentMissionState::OnMission);
    }
}

}  // namespace afterhours
