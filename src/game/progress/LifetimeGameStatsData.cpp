#include "game/progress/LifetimeGameStatsData.h"

#include "engine/core/Fields.h"
#include "engine/core/Ranges.h"
#include "game/progress/CappedSum.h"
#include "game/progress/GameEndStatsData.h"
#include "game/settings/Reach.h"

namespace afterhours {

void LifetimeGameStatsData::Describe(Fields& fields) {
    fields("saveVersion", saveVersion, Reach::Stamp)("completedGameCount", completedGameCount, Reach::Tally);
    fields("failedEndingCount", failedEndingCount, Reach::Tally)("fakeEndingCount", fakeEndingCount, Reach::Tally);
    fields("trueEndingCount", trueEndingCount, Reach::Tally)("totalMoneyObtained", totalMoneyObtained, Reach::Amount);
    fields("totalHungerRecovered", totalHungerRecovered, Reach::Amount);
    fields("totalThirstRecovered", totalThirstRecovered, Reach::Amount);
    fields("totalItemsObtained", totalItemsObtained, Reach::Tally);
    fields("totalInstructorCaughtStudents", totalInstructorCaughtStudents, Reach::Tally);
    fields("totalKnockEvents", totalKnockEvents, Reach::Tally)("committedSessionIds", committedSessionIds, Reach::Runs,
                                                               Reach::Key);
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
    // As many as a file keeps: a run long past is not committed again.
    if (committedSessionIds.size() >= Reach::Runs.count) committedSessionIds.erase(committedSessionIds.begin());
    committedSessionIds.push_back(run.sessionId);
}

}  // namespace afterhours
