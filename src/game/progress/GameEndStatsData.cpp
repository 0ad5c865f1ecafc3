/*
 * Gives each field of a run's record its stored name and the range it may hold, and repairs what a
 * file may have got wrong about the students who came in. GameStatsTracker::ImportSaveData copies
 * a saved record and then calls TidyEnteredStudents, so later reports start from a list without
 * blanks or doubles. The knock total is worked out on request from its three counters and is not
 * stored.
 */
#include "game/progress/GameEndStatsData.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Ranges.h"
#include "engine/core/Strings.h"
#include "game/progress/CappedSum.h"
#include "game/settings/Reach.h"

namespace afterhours {

void GameEndStatsData::Describe(Fields& fields) {
    fields("sessionId", sessionId, Reach::Key)("playerNickname", playerNickname, Reach::Nickname);
    fields("chosenRoommate", chosenRoommate, Reach::Key);
    fields("gameMode", gameMode, Within{0, static_cast<int>(GameMode::UltraFast)});
    fields("gameDifficulty", gameDifficulty, Within{0, static_cast<int>(GameDifficulty::RationalSlave)});
    // The upper bound names the last ending, so an ending added after DrellanEnding needs this
    // bound moved too.
    fields("endingType", endingType, Within{0, static_cast<int>(GameSessionEndingType::DrellanEnding)});
    fields("endingReason", endingReason, Reach::Label)("instructorKnockCount", instructorKnockCount, Reach::Tally);
    fields("instructorCaughtStudentCount", instructorCaughtStudentCount, Reach::Tally);
    fields("sweeperKnockCount", sweeperKnockCount, Reach::Tally);
    fields("otherKnockCount", otherKnockCount, Reach::Tally)("fieldMissionSentCount", fieldMissionSentCount,
                                                             Reach::Tally);
    fields("fieldMissionSuccessReturnCount", fieldMissionSuccessReturnCount, Reach::Tally);
    fields("uniqueStudentsEnteredRoomCount", uniqueStudentsEnteredRoomCount, Reach::Tally);
    fields("enteredStudentKeys", enteredStudentKeys, Reach::Students.Once(), Reach::Key);
    fields("studentsRemainingAtEnd", studentsRemainingAtEnd, Reach::Tally)("totalItemsObtained", totalItemsObtained,
                                                                           Reach::Tally);
    fields("totalHungerRecoveredByItems", totalHungerRecoveredByItems, Reach::Amount);
    fields("totalThirstRecoveredByItems", totalThirstRecoveredByItems, Reach::Amount);
    fields("totalMoneyObtained", totalMoneyObtained, Reach::Yuan);
}

// The first copy of each key keeps its place, and reading stops once ClassSize names are held. The
// keys are moved out of the old list, which is then replaced whole.
void GameEndStatsData::TidyEnteredStudents() {
    std::vector<std::string> named;
    for (std::string& key : enteredStudentKeys) {
        if (std::ssize(named) == ClassSize) break;
        if (!IsBlank(key) && !Includes(named, key)) named.push_back(std::move(key));
    }
    enteredStudentKeys = std::move(named);
    // The count can rise here but not fall: 5 with three names stays 5, while 1 with three names
    // becomes 3.
    uniqueStudentsEnteredRoomCount =
        std::max(uniqueStudentsEnteredRoomCount, static_cast<int>(std::ssize(enteredStudentKeys)));
}

int GameEndStatsData::TotalKnockCount() const {
    return CappedSum(CappedSum(instructorKnockCount, sweeperKnockCount), otherKnockCount);
}

}  // namespace afterhours
