#pragma once

#include <string>
#include <vector>

namespace afterhours {

class Fields;
struct GameEndStatsData;

// The totals over every run that reached an ending.
struct LifetimeGameStatsData {
    void Describe(Fields& fields);
    bool HasCommitted(const GameEndStatsData& run) const;
    void Add(const GameEndStatsData& run);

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
