#pragma once

#include <string>
#include <vector>

#include "game/progress/GameSessionEndingType.h"
#include "game/settings/GameModeSettings.h"
#include "game/settings/Reach.h"

namespace afterhours {

class Fields;

// What has happened in one run. It travels in every save and is shown when the run ends.
struct GameEndStatsData {
    static constexpr int ClassSize = Reach::ClassSize;

    void Describe(Fields& fields);
    int TotalKnockCount() const;
    // Holds a record read from a file to what play can make of it: each student named once, no more than the class,
    // and the count no lower than the names.
    void TidyEnteredStudents();

    std::string sessionId;
    std::string playerNickname = "我";
    std::string chosenRoommate;
    GameMode gameMode = GameMode::Normal;
    GameDifficulty gameDifficulty = GameDifficulty::Normal;
    GameSessionEndingType endingType = GameSessionEndingType::None;
    std::string endingReason;
    int instructorKnockCount = 0;
    int instructorCaughtStudentCount = 0;
    int sweeperKnockCount = 0;
    int otherKnockCount = 0;
    int fieldMissionSentCount = 0;
    int fieldMissionSuccessReturnCount = 0;
    int uniqueStudentsEnteredRoomCount = 0;
    // Who has been counted, by `itemGuid`. A save from before these were kept has none, and its count stands for
    // students that it cannot name.
    std::vector<std::string> enteredStudentKeys;
    int studentsRemainingAtEnd = 0;
    int totalItemsObtained = 0;
    float totalHungerRecoveredByItems = 0;
    float totalThirstRecoveredByItems = 0;
    float totalMoneyObtained = 0;
};

}  // namespace afterhours
