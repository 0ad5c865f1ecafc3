// The night's part of a save, and the way back into the saved turn.

#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "game/items/CharacterStats.h"
#include "game/missions/FieldMissionManager.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/room/NightGameDialogueTrigger.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/NewSaveSystem.h"
#include "game/progress/NightGameSaveData.h"
#include "game/threats/hiding/HideSystemManager.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"

namespace afterhours {
namespace {

// The need value written for a student who has no stats object.
constexpr float FullNeed = 10;

// Death overrides the mission and capture flags: a student who died on a field mission is saved
// with isDead true and isOnFieldMission false.
StudentSaveData RecordOf(const InteractableStudent& student) {
    const CharacterStats* stats = student.Stats();
    return {
        .guid = student.ItemGuid(),
        .isActive = student.IsActive(),
        .isOnFieldMission = student.IsOnFieldMission() && !student.isDead,
        .fieldMissionFailed = student.FieldMissionFailed() && !student.isDead,
        .fieldMissionSucceeded = student.FieldMissionSucceeded() && !student.isDead,
        .wasCaughtByInstructor = student.WasCaughtByInstructor() && !student.isDead,
        .isDead = student.isDead,
        .hunger = stats ? stats->Hunger() : FullNeed,
        .thirst = stats ? stats->Thirst() : FullNeed,
        .affection = student.Affection(),
        .knockCount = student.KnockCount(),
        .roundsSinceLastKnock = student.RoundsSinceLastKnock(),
        .customState = student.CaptureSaveState(),
    };
}

// These four values are the ones RestoreThreats hands back to the instructor, so a new field needs
// a line in both places.
InstructorSaveData RecordOf(const InteractableInstructor& instructor) {
    return {
        .knockCount = instructor.KnockCount(),
        .roundsSinceLastKnock = instructor.RoundsSinceLastKnock(),
        .scheduledTurn = instructor.scheduledTurn,
        .goneForeverByGenie = instructor.IsGoneForeverByGenie(),
    };
}

}  // namespace

// Saves absent and dead students too, since it goes through all registered ones and the roster.
// Parts whose owner does not exist keep their default, and the restoring side tests the
// instructor, sweeper, hiding and turn event data before using them.
NightGameSaveData NightGameManager::CaptureNightGameState() const {
    NightGameSaveData save;
    save.currentTurn = currentTurn;
    for (const InteractableStudent* student : GetAllRegisteredStudents()) save.students.push_back(RecordOf(*student));
    if (FieldMissionManager::Instance) save.fieldMissions = FieldMissionManager::Instance->GetActiveMissionsForSave();
    if (TurnEventManager::Instance) save.turnEventState = TurnEventManager::Instance->CaptureTurnEventState();
    if (instructor) save.instructorData = RecordOf(*instructor);
    // The sweeper describes himself as text, which is parsed here into the typed record.
    // SweeperTextFor later compares that record with his own text.
    if (sweeper) save.sweeperData = Json::Parse<SweeperSaveData>(sweeper->CaptureSaveState());
    if (HideSystemManager::Instance) save.hideSystemData = HideSystemManager::Instance->CaptureHideSystemState();
    save.dialogueTriggerStates = CaptureDialogueTriggerStates();
    return save;
}

std::vector<NightGameDialogueTriggerSaveData> NightGameManager::CaptureDialogueTriggerStates() const {
    std::vector<NightGameDialogueTriggerSaveData> records;
    for (const auto* trigger : FindAll<NightGameDialogueTrigger>()) {
        records.push_back({trigger->SaveKey(), trigger->HasTriggered()});
    }
    return records;
}

// Brings the night back in a fixed order: turn number, items, students, missions, threats,
// dialogue triggers, and the door loop after them, so that it resumes with their state in place.
void NightGameManager::RestoreFromSave(const NightGameSaveData& save) {
    Log::Info("[NightGame] 从存档恢复，回合 {0}", save.currentTurn);
    // A saved turn outside the range is pulled to its nearest end: with MaxTurns() at 12, a saved
    // 15 becomes 12 and -1 becomes 0.
    currentTurn = Clamp(save.currentTurn, 0, MaxTurns());
    // Read before InitializeItems, because this compares the sweeper's state as it is now, and
    // set-up may change it.
    const std::string sweeperText = SweeperTextFor(save);
    InitializeItems();
    RestoreStudents(save);
    if (FieldMissionManager::Instance) FieldMissionManager::Instance->RestoreFromSave(save.fieldMissions);
    RestoreThreats(save, sweeperText);
    RestoreDialogueTriggers(save.dialogueTriggerStates);
    ShowRoomPanel();
    // A save without turn event state starts the events of the current turn from the beginning
    // instead.
    if (const auto& doorLoop = TurnEventManager::Instance; doorLoop && save.turnEventState) {
        doorLoop->RestoreFromSave(*save.turnEventState);
    } else if (doorLoop) {
        doorLoop->StartTurnEvents();
    }
    ReportPresentStudents();
    Log::Info("[NightGame] 存档恢复完成，回合 {0}，门事件已恢复", currentTurn);
}

// Records whose GUID matches no registered student are skipped. Of each record this uses only
// isDead and customState; the remaining fields are not applied here.
void NightGameManager::RestoreStudents(const NightGameSaveData& save) {
    for (const StudentSaveData& record : save.students) {
        InteractableStudent* student = TryGetStudent(record.guid);
        if (!student) continue;
        // Set ahead of the custom state, so that the death mark is already in place if that text
        // cannot be read.
        student->isDead = record.isDead;
        // One damaged record must not cost the whole night.
        NewSaveSystem::RestorePart(
            student->SavedObjectName(), {}, record.customState, [&] { student->RestoreSaveState(record.customState); },
            {LogLevel::Error, Format("[NightGame] {0} 的存档无法读取，已保持初始状态：", student->itemName)});
    }
}

// The night's record of the sweeper lacks a field of his own state text, which the save system has just given back to
// him. While the two agree, the fuller one is kept.
std::string NightGameManager::SweeperTextFor(const NightGameSaveData& save) const {
    // With no sweeper or no record there is nothing to compare, and the text stays empty.
    if (!sweeper || !save.sweeperData) return {};
    const std::string own = sweeper->CaptureSaveState();
    const std::string recorded = Json::Compact(*save.sweeperData);
    // His own text is passed through SweeperSaveData first, so that both sides have the same
    // fields and the same layout. Without that, the extra field alone would make them differ. On a
    // real difference the night's record wins.
    return Json::Compact(Json::Parse<SweeperSaveData>(own).value()) == recorded ? own : recorded;
}

// The instructor and the hiding system keep their present state when the save has no data for
// them. The sweeper's text comes in as a parameter because it had to be chosen before the items
// were set up.
void NightGameManager::RestoreThreats(const NightGameSaveData& save, const std::string& sweeperText) {
    if (instructor && save.instructorData) {
        instructor->SetKnockCount(save.instructorData->knockCount);
        instructor->SetRoundsSinceLastKnock(save.instructorData->roundsSinceLastKnock);
        instructor->scheduledTurn = save.instructorData->scheduledTurn;
        instructor->RestoreGoneForeverByGenie(save.instructorData->goneForeverByGenie);
    }
    if (sweeper) {
        // The sweeper's own words for a text it cannot read come with the failure.
        NewSaveSystem::RestorePart(sweeper->SavedObjectName(), {}, sweeperText,
                                   [&] { sweeper->RestoreSaveState(sweeperText); }, {LogLevel::Error, {}});
    }
    if (HideSystemManager::Instance && save.hideSystemData) {
        HideSystemManager::Instance->RestoreHideSystemState(*save.hideSystemData);
    }
}

void NightGameManager::RestoreDialogueTriggers(const std::vector<NightGameDialogueTriggerSaveData>& records) {
    std::map<std::string, NightGameDialogueTrigger*> triggers;
    for (auto* trigger : FindAll<NightGameDialogueTrigger>()) {
        // Every trigger is first set back to not triggered, so one that has no record in the save
        // does not keep its state from the night before loading.
        trigger->SetTriggeredFromSave(false);
        triggers[trigger->SaveKey()] = trigger;
    }
    for (const auto& record : records) {
        // The contains test matters: operator[] on an unknown key would add a null pointer and
        // then call through it. Records for triggers that are not in the scene are passed over.
        if (triggers.contains(record.saveKey)) triggers[record.saveKey]->SetTriggeredFromSave(record.hasTriggered);
    }
}

}  // namespace afterhours
