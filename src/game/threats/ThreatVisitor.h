#pragma once

#include <vector>

#include "game/night/door/InteractableItemCharacter.h"

namespace afterhours {

// A visitor who is never in the room, and is the likelier to knock the longer he has stayed away.
class ThreatVisitor : public InteractableItemCharacter {
public:
    void Describe(Fields& fields) override;
    void OnClick() override {}

protected:
    // The table's last entry holds for every longer absence; an empty table gives 0.
    float ChanceAfter(int roundsAway) const;

    std::vector<float> drawProbabilityByRounds{0, 0.05f, 0.1f, 0.25f, 0.45f, 0.7f, 0.9f, 1};
};

}  // namespace afterhours
