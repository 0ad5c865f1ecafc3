/*
 * Holds the plain records through which a student's state is saved and loaded. CaptureSaveState
 * fills them and RestoreSaveState applies them, with MissionState turning the flags back into one
 * state.
 */
#pragma once

#include <string>
#include <vector>

#include "game/night/students/AppliedItemHistory.h"
#include "game/night/students/StudentMissionState.h"

namespace afterhours {

struct StudentEffectSaveRecord {
    void Describe(Fields& fields);

    std::string effectType;
    std::string effectIdentifier;
    std::string stateJson;
};

// The state text of a student.
struct StudentSaveState {
    void Describe(Fields& fields);
    StudentMissionState MissionState() const;

    // CaptureSaveState names these fields in its initializer, and C++ requires them there in the
    // order declared here.
    bool isActive = false;
    bool isInteractable = true;
    bool isOnFieldMission = false;
    bool fieldMissionFailed = false;
    bool fieldMissionSucceeded = false;
    bool wasCaughtByInstructor = false;
    bool isDead = false;
    bool isRationalSlave = false;
    float hunger = 10;
    float thirst = 10;
    float affection = 0;
    int knockCount = 0;
    int roundsSinceLastKnock = 0;
    // 0 leaves the student's own ability untouched on load.
    int fieldAbility = 0;
    std::vector<AppliedItemRecord> appliedItemRecords{};
    std::vector<StudentEffectSaveRecord> effectStates{};
};

}  // namespace afterhours
