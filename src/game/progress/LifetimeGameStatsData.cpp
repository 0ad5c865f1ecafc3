/*
 * Adds finished runs to the lifetime totals and remembers their session IDs, so that none is
 * counted twice. The caller asks HasCommitted first, then calls Add, which ends by trimming the
 * list of IDs through HoldCountedRuns. That list runs from oldest to newest, and both the trimming
 * and the file rely on this order.
 */
#include "game/progress/LifetimeGameStatsData.h"

#include <algorithm>
#include <cstdint>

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
    fields("totalKnockEvents", totalKnockEvents, Reach::Tally);
    // Each run that the file names is read, the newest last: which of them give way to the count depends on the slots
    // (HoldCountedRuns), and the size of the file bounds them.
    fields("committedSessionIds", committedSessionIds, AtMost{SIZE_MAX}.Once().Newest(), Reach::Key);
}

bool LifetimeGameStatsData::HasCommitted(const GameEndStatsData& run) const {
    return Includes(committedSessionIds, run.sessionId);
}

// Does not look for the run among those counted, so adding it twice would double its figures. A
// run that ended in DrellanEnding raises completedGameCount but none of the three counts by
// ending.
void LifetimeGameStatsData::Add(const GameEndStatsData& run, const SavedRuns& savedRuns) {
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
    // Goes to the end, where the newest belongs, and before the trimming, so that the new ID is
    // weighed with the rest.
    committedSessionIds.push_back(run.sessionId);
    HoldCountedRuns(savedRuns);
}

void LifetimeGameStatsData::HoldCountedRuns(const SavedRuns& savedRuns) {
    std::vector<std::string>& counted = committedSessionIds;
    if (counted.size() <= Reach::Runs.count) return;
    const std::set<std::string> saved = savedRuns();
    const auto isSaved = [&](const std::string& id) { return saved.contains(id); };
    const std::size_t savedCounted = std::ranges::count_if(counted, isSaved);
    // Places left for runs without a save: with a limit of 100 and 30 saved runs counted, 70. The
    // min keeps the unsigned subtraction from wrapping round when the saved runs alone exceed the
    // limit.
    std::size_t othersLeft = Reach::Runs.count - std::min(savedCounted, Reach::Runs.count);
    std::vector<std::string> kept;
    // Walks from the newest back, so the older runs are the ones to lose their place. The size
    // test matters when saved runs alone exceed the limit: the newest of them then fill it.
    for (auto id = counted.rbegin(); id != counted.rend() && kept.size() < Reach::Runs.count; ++id) {
        if (isSaved(*id)) {
            kept.push_back(std::move(*id));
        } else if (othersLeft > 0) {
            --othersLeft;
            kept.push_back(std::move(*id));
        }
    }
    // The IDs were gathered newest first; this restores the oldest-first order for the next
    // push_back and the next trimming.
    std::ranges::reverse(kept);
    counted = std::move(kept);
}

}  // namespace afterhours
