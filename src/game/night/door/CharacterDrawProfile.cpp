/*
 * Works out a visitor's chance to knock from level data and a snapshot of the night. The context
 * copies turn, time and head count when it is built, and Evaluate then applies the mode's rules to
 * it: a turn range, a curve over the students already drawn, both or neither.
 */
#include "game/night/door/CharacterDrawProfile.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/night/NightGameManager.h"

namespace afterhours {

// Negative counts become 0. Without a night the remaining values keep their defaults, so the turn
// is 0 and a range that begins at 1 shuts the visitor out.
CharacterDrawContext::CharacterDrawContext(const NightGameManager* night, const TurnEventManager* doorLoop,
                                           int studentsAlreadyDrawn, int currentQueueSize)
    : night(night),
      doorLoop(doorLoop),
      StudentsAlreadyDrawn(std::max(0, studentsAlreadyDrawn)),
      CurrentQueueSize(std::max(0, currentQueueSize)) {
    if (!night) return;
    CurrentTurn = night->CurrentTurn();
    CurrentTimeMinutes = night->CurrentTimeMinutes();
    ActiveStudentsInRoom = static_cast<int>(night->ActiveStudents().size());
    IsLastTurn = night->IsLastTurn();
}

void CharacterDrawProfile::Describe(Fields& fields) {
    fields("enabled", enabled)("mode", mode)("baseProbability", baseProbability);
    fields("minTurn", minTurn)("maxTurn", maxTurn)("studentsAlreadyDrawnMultiplier", studentsAlreadyDrawnMultiplier);
}

bool CharacterDrawProfile::UseTurnGate() const {
    return mode == DrawProbabilityMode::ByTurnRange || mode == DrawProbabilityMode::ByTurnRangeAndStudents;
}

bool CharacterDrawProfile::UseStudentsCurve() const {
    return mode == DrawProbabilityMode::ByStudentsAlreadyDrawn || mode == DrawProbabilityMode::ByTurnRangeAndStudents;
}

float CharacterDrawProfile::Evaluate(const CharacterDrawContext& context) const {
    if (!enabled || mode == DrawProbabilityMode::Custom) return 0;
    // Both ends belong to the range: with 3 to 5, turns 3 and 5 pass and turn 6 gives 0.
    if (UseTurnGate() && (context.CurrentTurn < minTurn || context.CurrentTurn > maxTurn)) return 0;
    if (!UseStudentsCurve() || studentsAlreadyDrawnMultiplier.keys.empty()) return Clamp01(baseProbability);
    const float factor = studentsAlreadyDrawnMultiplier.Evaluate(static_cast<float>(context.StudentsAlreadyDrawn));
    // A base of 0.2 with a factor of 1.5 gives 0.3. A negative factor counts as 0, and the result
    // stays between 0 and 1.
    return Clamp01(baseProbability * std::max(0.f, factor));
}

}  // namespace afterhours
