#pragma once

#include "engine/core/Curve.h"

namespace afterhours {

class Fields;
class NightGameManager;
class TurnEventManager;

// What a visitor is told when it is asked for its chance to knock. It does not outlive the question.
struct CharacterDrawContext {
    CharacterDrawContext(const NightGameManager* night, const TurnEventManager* doorLoop, int studentsAlreadyDrawn,
                         int currentQueueSize);

    const NightGameManager* night;
    const TurnEventManager* doorLoop;
    int CurrentTurn = 0;
    int CurrentTimeMinutes = 0;
    int StudentsAlreadyDrawn = 0;
    int CurrentQueueSize = 0;
    int ActiveStudentsInRoom = 0;
    bool IsLastTurn = false;
};

enum class DrawProbabilityMode { Fixed, ByStudentsAlreadyDrawn, ByTurnRange, ByTurnRangeAndStudents, Custom };

// The chance to knock, as level data sets it for a visitor that has no rule of its own.
struct CharacterDrawProfile {
    void Describe(Fields& fields);

    bool UseTurnGate() const;
    bool UseStudentsCurve() const;
    float Evaluate(const CharacterDrawContext& context) const;

    bool enabled = true;
    DrawProbabilityMode mode = DrawProbabilityMode::Fixed;
    float baseProbability = 0.1f;
    int minTurn = 1;
    int maxTurn = 999;
    Curve studentsAlreadyDrawnMultiplier = Curve::Linear(0, 1, 5, 1);
};

}  // namespace afterhours
