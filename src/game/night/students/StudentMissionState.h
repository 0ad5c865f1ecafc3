#pragma once

namespace afterhours {

// The last three make a student's next entry a return.
enum class StudentMissionState { None, OnMission, MissionSuccess, MissionFailed, CaughtByInstructor };

}  // namespace afterhours
