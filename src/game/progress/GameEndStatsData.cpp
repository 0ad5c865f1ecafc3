#include "game/progress/GameEndStatsData.h"

#include "engine/core/Fields.h"
#include "game/progress/CappedSum.h"

namespace afterhours {

void GameEndStatsData::Describe(Fields& fields) {
    fields("sessionId", sessionId)("playerNickname", playerNickname)("chosenRoommate", chosenRoommate);
    fields("gameMode", gameMode)("gameDifficulty", gameDifficulty)("endingType", endingType);
    fields("endingReason", endingReason)("instructorKnockCount", instructorKnockCount);
    fields("instructorCaughtStudentCount", instructorCaughtStudentCount)("sweeperKnockCount", sweeperKnockCount);
    fields("otherKnockCount", otherKnockCount)("fieldMissionSentCount", fieldMissionSentCount);
    fields("fieldMissionSuccessReturnCount", fieldMissionSuccessReturnCount);
    fields("uniqueStudentsEnteredRoomCount", uniqueStudentsEnteredRoomCount);
    fields("studentsRemainingAtEnd", studentsRemainingAtEnd)("totalItemsObtained", totalItemsObtained);
    fields("totalHungerRecoveredByItems", totalHungerRecoveredByItems);
    fields("totalThirstRecoveredByItems", totalThirstRecoveredByItems)("totalMoneyObtained", totalMoneyObtained);
}

int GameEndStatsData::TotalKnockCount() const {
    return CappedSum(CappedSum(instructorKnockCount, sweeperKnockCount), otherKnockCount);
}

}  // namespace afterhours
