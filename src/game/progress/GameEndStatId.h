#pragma once

namespace afterhours {

// The statistics of a run that a label can show.
enum class GameEndStatId {
    SessionEndingType,
    InstructorKnockCount,
    InstructorCaughtStudentCount,
    SweeperKnockCount,
    OtherKnockCount,
    FieldMissionSentCount,
    FieldMissionSuccessReturnCount,
    UniqueStudentsEnteredRoomCount,
    StudentsRemainingAtEnd,
    TotalItemsObtained,
    TotalHungerRecoveredByItems,
    TotalThirstRecoveredByItems,
    TotalMoneyObtained,
};

}  // namespace afterhours
