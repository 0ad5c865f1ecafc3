#include "game/progress/GameEndStatsData.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Ranges.h"
#include "engine/core/Strings.h"
#include "game/progress/CappedSum.h"

namespace afterhours {

void GameEndStatsData::Describe(Fields& fields) {
    fields("sessionId", sessionId)("playerNickname", playerNickname)("chosenRoommate", chosenRoommate);
    fields("gameMode", gameMode)("gameDifficulty", gameDifficulty)("endingType", endingType);
    fields("endingReason", endingReason)("instructorKnockCount", instructorKnockCount);
    fields("instructorCaughtStudentCount", instructorCaughtStudentCount)("sweeperKnockCount", sweeperKnockCount);
    fields("otherKnockCount", otherKnockCount)("fieldMissionSentCount", fieldMissionSentCount);
    fields("fieldMissionSuccessReturnCount", fieldMissionSuccessReturnCount);
    fields("uniqueStudentsEnteredRoomCount", uniqueStudentsEnteredRoomCount)("enteredStudentKeys", enteredStudentKeys);
    fields("studentsRemainingAtEnd", studentsRemainingAtEnd)("totalItemsObtained", totalItemsObtained);
    fields("totalHungerRecoveredByItems", totalHungerRecoveredByItems);
    fields("totalThirstRecoveredByItems", totalThirstRecoveredByItems)("totalMoneyObtained", totalMoneyObtained);
}

void GameEndStatsData::TidyEnteredStudents() {
    std::vector<std::string> named;
    for (std::string& key : enteredStudentKeys) {
        if (std::ssize(named) == ClassSize) break;
        if (!IsBlank(key) && !Includes(named, key)) named.push_back(std::move(key));
    }
    enteredStudentKeys = std::move(named);
    uniqueStudentsEnteredRoomCount =
        std::max(uniqueStudentsEnteredRoomCount, static_cast<int>(std::ssize(enteredStudentKeys)));
}

int GameEndStatsData::TotalKnockCount() const {
    return CappedSum(CappedSum(instructorKnockCount, sweeperKnockCount), otherKnockCount);
}

}  // namespace afterhours
