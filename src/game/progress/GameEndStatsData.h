#pragma once

#include <string>

#include "game/progress/GameSessionEndingType.h"
#include "game/settings/GameModeSettings.h"

namespace afterhours {

class Fields;

// What has happened in one run. It travels in every save and is shown when the run ends.
struct GameEndStatsData {
    void Describe(Fields& fields);
    int TotalKnockCount() const;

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
    int studentsRemainingAtEnd = 0;
    int totalItemsObtained = 0;
    float totalHungerRecoveredByItems = 0;
    float totalThirstRecoveredByItems = 0;
    float totalMoneyObtained = 0;
};

}  // namespace afterhours
