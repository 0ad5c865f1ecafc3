// The change from one turn to the next.

#include <ranges>

#include "engine/core/Log.h"
#include "game/missions/FieldMissionManager.h"
#include "game/missions/PhoneRoomItem.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"

namespace afterhours {
namespace {

// Bounds the wait so that a scene that never reports ready cannot hold back the save for good; at
// 60 frames a second this is five seconds.
constexpr int LongestAutoSaveWaitInFrames = 300;

// Without a GameFlowManager there is nothing to wait for, so the answer is yes.
bool IsFlowReadyForAutoSave() {
    return !GameFlowManager::Instance || GameFlowManager::Instance->IsGameSceneReadyForAutoSave();
}

}  // namespace

// Closes the current turn and opens the next. On the last turn it goes to GameWin and leaves
// currentTurn unchanged. Otherwise the counter moves first, so the phone, the students' turn end
// and the log all see the new number.
void NightGameManager::NextTurn() {
    if (endingLocked) return Log::Info("[NightGameManager] 结局流程中，忽略 NextTurn");
    if (IsLastTurn()) {
        Log::Info("[NightGameManager] 最后一个回合已结束，进入假结局流程");
        return GameWin();
    }
    ++currentTurn;
    if (PhoneRoomItem::Instance) PhoneRoomItem::Instance->HandleTurnAdvanced(currentTurn);
    Log::Info("\n========== 第 {0} 回合开始（{1}）==========", currentTurn, CurrentTimeText());
    std::vector<std::string> news = EndTurnForStudents();

    const auto& screens = NightGameUIManager::Instance;
    if (!screens) return RunRemainingPhases();
    // The counter has already moved, so currentTurn - 1 is the turn just left and the transition
    // runs from its time to the new one. The remaining phases wait for the callback; without
    // screens they run at once.
    screens->PlayTurnTransition(GetTurnMinutes(currentTurn - 1), CurrentTimeMinutes(), std::move(news),
                                WhileAlive([this] { RunRemainingPhases(); }));
}

void NightGameManager::AddTurnEndMessage(std::string message) {
    if (!message.empty()) turnEndMessages.push_back(std::move(message));
}

// Gathers the lines that AddTurnEndMessage receives while students and missions are processed. The
// list is cleared first, so messages added earlier do not appear in this turn's news.
std::vector<std::string> NightGameManager::EndTurnForStudents() {
    turnEndMessages.clear();
    // A copy taken up front, because a student's turn end may change who is active.
    const auto students = ActiveStudents();
    for (InteractableStudent* student : std::views::reverse(students)) {
        // One who left just now may have taken this one along.
        if (student->IsActive()) student->ProcessTurnEnd();
    }
    // Comes before the messages are taken, so that whatever it adds still belongs to this turn.
    if (FieldMissionManager::Instance) FieldMissionManager::Instance->AnnounceReturningStudents();
    return std::exchange(turnEndMessages, {});
}

void NightGameManager::RunRemainingPhases() {
    // Asked again because an ending may have begun while the transition was playing.
    if (endingLocked) return;
    if (FieldMissionManager::Instance) FieldMissionManager::Instance->ProcessTurn();
    if (TurnEventManager::Instance) {
        TurnEventManager::Instance->StartTurnEvents();
    } else {
        Log::Error("[NightGameManager] 缺少 TurnEventManager！");
    }
    RestartRoutine(deferredAutoSave, AutoSaveWhenReady());
}

Routine NightGameManager::AutoSaveWhenReady() {
    for (int frame = 0; frame < LongestAutoSaveWaitInFrames && !IsFlowReadyForAutoSave(); ++frame) co_await NextFrame();
    // The loop ends either when the flow is ready or when the frames run out, so readiness is
    // tested once more. A timeout only warns, and the save is still attempted.
    if (!IsFlowReadyForAutoSave()) {
        Log::Warning("[NightGameManager] 等待 GameSceneReady 完成超时，仍尝试执行 NightGame 自动存档。");
    }
    if (NewSaveSystem::Instance) NewSaveSystem::Instance->AutoSaveNightGame();
}

}  // namespace afterhours
