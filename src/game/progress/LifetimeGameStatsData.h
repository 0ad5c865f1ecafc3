#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace afterhours {

class Fields;
struct GameEndStatsData;

// The totals over every run that reached an ending.
struct LifetimeGameStatsData {
    // The runs that a slot holds a save of, which could be played to an ending again.
    using SavedRuns = std::function<std::set<std::string>()>;

    void Describe(Fields& fields);
    bool HasCommitted(const GameEndStatsData& run) const;
    void Add(const GameEndStatsData& run, const SavedRuns& savedRuns);
    // Keeps no more counted runs than Reach::Runs: each run that a slot holds a save of stays, so that it is never
    // counted twice, and the newest of the others. The slots are read only when there are more.
    void HoldCountedRuns(const SavedRuns& savedRuns);

    std::string saveVersion = "1.0";
    int completedGameCount = 0;
    int failedEndingCount = 0;
    int fakeEndingCount = 0;
    int trueEndingCount = 0;
    float totalMoneyObtained = 0;
    float totalHungerRecovered = 0;
    float totalThirstRecovered = 0;
    int totalItemsObtained = 0;
    int totalInstructorCaughtStudents = 0;
    int totalKnockEvents = 0;
    std::vector<std::string> committedSessionIds;
};

}  // namespace afterhours
