/*
 * Keeps at most one planned night visit in the run's state. Scheduling draws a turn and sets a
 * deadline, the queries compare that plan with a student's name and the current turn, and
 * consuming marks the plan as used but leaves it in place. A plan from a save goes through the
 * same field and replaces what was there.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/run/GameFlowManager.h"

namespace afterhours {

void GameFlowManager::RecordOmbrelDrinkEvent() {
    run.gaveOmbrelDrink = true;
    ScheduleNightVisit("楚侯", 1);
    Log::Info("[GameFlow] 已记录给楚侯喂电解质饮料，楚侯将在夜晚第 1 回合敲门");
}

void GameFlowManager::ScheduleNightVisit(const std::string& studentName, int latestTurnInclusive) {
    if (IsBlank(studentName)) return Log::Warning("[GameFlow] 夜晚访客姓名为空");
    // A latest turn of 0 or below counts as 1, so the draw has at least one turn to choose from.
    const int deadline = std::max(1, latestTurnInclusive);
    const int turn = Random::Range(1, deadline + 1);
    run.nightVisitPlan = {.studentName = studentName, .scheduledTurn = turn, .deadlineTurn = deadline};
    Log::Info("[GameFlow] 夜晚访客：{0}，回合 {1}~{2}", studentName, turn, deadline);
}

bool GameFlowManager::HasPendingNightVisit(std::string_view studentName) const {
    const auto& plan = run.nightVisitPlan;
    return plan && !plan->consumed && plan->studentName == studentName;
}

bool GameFlowManager::ShouldForceNightVisitThisTurn(std::string_view studentName, int currentTurn) const {
    const auto& plan = run.nightVisitPlan;
    // The pending check goes first because it proves that the plan exists before it is
    // dereferenced.
    return HasPendingNightVisit(studentName) && plan->scheduledTurn <= currentTurn && currentTurn <= plan->deadlineTurn;
}

void GameFlowManager::ConsumeNightVisit(std::string_view studentName) {
    if (!HasPendingNightVisit(studentName)) return;
    run.nightVisitPlan->consumed = true;
    Log::Info("[GameFlow] 已消费夜晚访客计划：{0}", studentName);
}

void GameFlowManager::RestoreNightVisitPlan(std::optional<NightVisitPlanSaveData> data) {
    if (!data || IsBlank(data->studentName)) return ClearNightVisitPlan();
    // A deadline before the scheduled turn would leave no turn that matches: turn 3 with deadline
    // 1 becomes 3 to 3.
    data->deadlineTurn = std::max(data->deadlineTurn, data->scheduledTurn);
    run.nightVisitPlan = std::move(data);
}

}  // namespace afterhours
