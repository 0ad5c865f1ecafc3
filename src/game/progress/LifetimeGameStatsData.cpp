#include "game/progress/LifetimeGameStatsData.h"

#include "engine/core/Fields.h"
#include "engine/core/Ranges.h"
#include "game/progress/CappedSum.h"
#include "game/progress/GameEndStatsData.h"

namespace afterhours {

void LifetimeGameStatsData::Describe(Fields& fields) {
    fields("saveVersion", saveVersion)("completedGameCount", completedGameCount);
    fields("failedEndingCount", failedEndingCount)("fakeEndingCount", fakeEndingCount);
    fields("trueEndingCount", trueEndingCount)("totalMoneyObtained", totalMoneyObtained);
    fields("totalHungerRecovered", totalHungerRecovered)("totalThirstRecovered", totalThirstRecovered);
    fields("totalItemsObtained", totalItemsObtained)("totalInstructorCaughtStudents", totalInstructorCaughtStudents);
    fields("totalKnockEvents", totalKnockEvents)("committedSessionIds", committedSessionIds);
}

bool LifetimeGameStatsData::HasCommitted(const GameEndStatsData& run) const {
    return Includes(committedSessionIds, run.sessionId);
}

void LifetimeGameStatsData::Add(const GameEndStatsData& run) {
    using enum GameSessionEndingType;
    const auto add = [](int& total, int amount) { total = CappedSum(total, amount); };
    add(completedGameCount, 1);
    if (run.endingType == Failed) add(failedEndingCount, 1);
    if (run.endingType == FakeEnding) add(fakeEndingCount, 1);
    if (run.endingType == TrueEnding) add(trueEndingCount, 1);
    totalMoneyObtained += run.totalMoneyObtained;
    totalHungerRecovered += run.totalHungerRecoveredByItems;
    totalThirstRecovered += run.totalThirstRecoveredByItems;
    add(totalItemsObtained, run.totalItemsObtained);
    add(totalInstructorCaughtStudents, run.instructorCaughtStudentCount);
    add(totalKnockEvents, run.TotalKnockCount());
    committedSessionIds.push_back(run.sessionId);
}

}  // namespace afterhours
