#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/settings/Reach.h"

namespace afterhours {

// A student's promise to knock during the night. With an empty name it stands for no plan.
struct NightVisitPlanSaveData {
    void Describe(Fields& fields) {
        fields("studentName", studentName, Reach::Key)("scheduledTurn", scheduledTurn, Reach::Turn);
        fields("deadlineTurn", deadlineTurn, Reach::Turn);
        fields("consumed", consumed);
    }

    std::string studentName;
    int scheduledTurn = 0;
    int deadlineTurn = 12;
    bool consumed = false;
};

}  // namespace afterhours
