/*
 * Turns a visitor's absence into a chance, read from an authored table.
 */
#include "game/threats/ThreatVisitor.h"

#include "engine/core/Fields.h"

namespace afterhours {

void ThreatVisitor::Describe(Fields& fields) {
    InteractableItemCharacter::Describe(fields);
    fields("drawProbabilityByRounds", drawProbabilityByRounds);
}

float ThreatVisitor::ChanceAfter(int roundsAway) const {
    if (drawProbabilityByRounds.empty()) return 0;
    // With the default eight entries, 10 rounds read index 7, which is 1.
    return drawProbabilityByRounds[Clamp(roundsAway, 0, static_cast<int>(drawProbabilityByRounds.size()) - 1)];
}

}  // namespace afterhours
