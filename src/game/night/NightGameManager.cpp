/*
 * Starts the night and does its clock arithmetic. Creation builds the registry, and the first
 * frame then either restores a pending save or prepares a fresh night and begins its first turn.
 * The clock methods store nothing: they derive each time from the configured hours, the length of
 * a turn and a turn number.
 */
#include "game/night/NightGameManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Ranges.h"
#include "game/items/CharacterStats.h"
#include "game/night/room/InventoryLinkedRoomItem.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/screens/RoomPanelController.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewSaveSystem.h"
#include "game/progress/NightGameSaveData.h"
#include "game/run/GameFlowManager.h"
#include "game/settings/GameDifficultyRules.h"
#include "game/story/NodeGraphComponent.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"
#include "game/threats/sweeper/SweeperBreakInCinematic.h"

namespace afterhours {
namespace {

constexpr int MinutesPerHour = 60;
constexpr int HoursPerDay = 24;
constexpr int MinutesPerDay = HoursPerDay * MinutesPerHour;
// A lower limit for the affection, not an amount that is added.
constexpr float OmbrelGratitude = 30;

}  // namespace

void NightGameManager::Describe(Fields& fields) {
    fields("startHour", startHour)("endHour", endHour)("minutesPerTurn", minutesPerTurn)("roomPanel", roomPanel);
    fields("registeredItems", registeredItems)("studentRoster", studentRoster)("defaultStudents", defaultStudents);
    fields("instructor", instructor)("sweeper", sweeper)("sweeperDefaultActivationTurn", sweeperDefaultActivationTurn);
    fields("sweeperBreakInCinematic", sweeperBreakInCinematic)("fakeEndingDialogueGraph", fakeEndingDialogueGraph);
}

void NightGameManager::OnCreated() {
    // Only the object that wins the claim as the instance builds a registry.
    if (ClaimInstance()) BuildRegistry();
}

void NightGameManager::OnFirstFrame() {
    const auto& flow = GameFlowManager::Instance;
    // Has to be set before StartFreshNight, which seats the roommate by this name.
    if (flow) currentRoommate = flow->ChosenRoommate();
    const auto save = NewSaveSystem::Instance ? NewSaveSystem::Instance->ConsumePendingNightRestore() : std::nullopt;
    if (save) {
        RestoreFromSave(*save);
    } else {
        StartFreshNight();
    }
    // Comes last on both paths, after the night has been restored or started.
    if (flow) flow->NotifyGameSceneReady();
}

// Adding a day before the modulo carries the span over midnight: from 20 to 2 gives (2 - 20 + 24)
// % 24 = 6 hours, or 360 minutes. Equal hours give 0, not a full day.
int NightGameManager::TotalMinutes() const {
    return (endHour - startHour + HoursPerDay) % HoursPerDay * MinutesPerHour;
}

// The extra one counts the turn that stands at the end hour itself: 360 / 15 + 1 = 25, and turn 25
// falls at 02:00. The lower limit of 1 prevents a division by zero.
int NightGameManager::MaxTurns() const {
    return TotalMinutes() / std::max(1, minutesPerTurn) + 1;
}

// Turn 1 starts at the start hour, and so does turn 0, before the first turn. Turn 12 gives 1200 +
// 15 * 11 = 1365, which is 22:45.
int NightGameManager::GetTurnMinutes(int turn) const {
    return startHour * MinutesPerHour + minutesPerTurn * std::max(0, turn - 1);
}

// Wraps any count into one day: 1560 becomes 120 and reads 02:00. The second modulo is for
// negative input, whose remainder is negative in C++: -30 becomes 1410 and reads 23:30.
std::string NightGameManager::FormatTime(int minutes) {
    const int ofDay = (minutes % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
    return Format("{0:00}:{1:00}", ofDay / MinutesPerHour, ofDay % MinutesPerHour);
}

std::string NightGameManager::GetCurrentTimeTextSafe() {
    return Instance ? Instance->CurrentTimeText() : "00:00";
}

// The order matters: items are initialized before affection, flags and seats are applied to the
// students, and the students are seated before those present are reported. NextTurn comes last, so
// the first turn finds the room and its panel ready.
void NightGameManager::StartFreshNight() {
    Log::Info("========== 游戏正式开始 ==========");
    if (!currentRoommate.empty()) Log::Info("[NightGameManager] 开局主动拉取同住室友数据：{0}", currentRoommate);
    InitializeItems();
    if (GameFlowManager::Instance && GameFlowManager::Instance->GaveOmbrelDrink()) ApplyOmbrelDrink();
    if (GameDifficultyRules::IsRationalSlaveMode()) AssignRationalSlaveFlagsForFreshRun();
    SeatFirstStudents();
    RestoreDialogueTriggers({});
    ReportPresentStudents();
    ShowRoomPanel();
    NextTurn();
}

void NightGameManager::InitializeItems() {
    for (InteractableItem* item : RegisteredThenRoster()) {
        item->Initialize();
        // Nothing else would show an owned one again before the bag next changes.
        if (auto* linked = dynamic_cast<InventoryLinkedRoomItem*>(item)) linked->RefreshVisibility();
    }
}

void NightGameManager::ApplyOmbrelDrink() {
    const InteractableStudent* ombrel = FindRegisteredStudentByName("楚侯");
    if (!ombrel) return Log::Warning("[NightGameManager] 找不到楚侯，无法应用喂水剧情效果。");
    if (!ombrel->Stats()) return Log::Warning("[NightGameManager] 楚侯缺少 CharacterStats，无法设置初始好感。");
    // Raises but never lowers: an affection of 12 becomes 30, while 45 stays as it is.
    if (ombrel->Affection() < OmbrelGratitude) ombrel->Stats()->SetAffection(OmbrelGratitude);
    Log::Info("[NightGameManager] 已应用服务区喂水效果：楚侯初始好感至少为 30。");
}

void NightGameManager::AssignRationalSlaveFlagsForFreshRun() {
    const auto students = GetAllRegisteredStudents();
    for (InteractableStudent* student : students) student->AssignRationalSlaveForNewSession();
    Log::Info("[NightGameManager] 理性奴隶身份初始化完成：{0}/{1}",
              std::ranges::count_if(students, &InteractableStudent::IsRationalSlave), students.size());
}

void NightGameManager::SeatFirstStudents() {
    for (InteractableStudent* student : GetAllRegisteredStudents()) {
        // The roommate may be given by object name or by item name. The empty test keeps a night
        // without a roommate from matching a student whose name is empty.
        const bool isRoommate = !currentRoommate.empty() &&
                                (currentRoommate == student->ObjectName() || currentRoommate == student->itemName);
        if (isRoommate || Includes(defaultStudents, student)) {
            student->Activate();
        } else {
            // Students who are not chosen are switched off explicitly, so whatever state the scene
            // gave them does not count.
            student->Deactivate();
        }
        Log::Info("[Reset] {0} → {1} (IsActive={2}, visual={3})", student->itemName,
                  student->IsActive() ? "Activate" : "DeActivate", student->IsActive(), student->Visual() != nullptr);
    }
    Log::Info("[NightGameManager] 开局学生可见性已重置，默认在场：{0}，同住室友：{1}", defaultStudents.size(),
              currentRoommate.empty() ? "无" : currentRoommate);
}

// Those who are seated at the start never walk in through AddStudent here, so their entry is
// reported separately.
void NightGameManager::ReportPresentStudents() {
    if (!GameStatsTracker::Instance) return;
    for (InteractableStudent* student : ActiveStudents()) GameStatsTracker::Instance->ReportStudentEnteredRoom(student);
}

void NightGameManager::ShowRoomPanel() {
    if (const auto& screens = NightGameUIManager::Instance) {
        screens->ShowRoomPanelCanvas();
        screens->RefreshPermanentTimeText();
    }
    if (roomPanel) roomPanel->Init();
}

void NightGameManager::ScrollToRoom(const std::string& roomName) {
    if (roomPanel) roomPanel->GoToRoom(roomName);
}

int NightGameManager::SweeperDefaultActivationTurn() const {
    return std::max(1, sweeperDefaultActivationTurn);
}

void NightGameManager::ActivateSweeperEarly() {
    if (sweeper) sweeper->ActivateEarly();
}

}  // namespace afterhours
