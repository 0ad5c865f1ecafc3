#pragma once

#include "game/items/effects/FieldMissionItemEffect.h"

namespace afterhours {

// Adds to the carrier's field ability.
class FieldMissionAbilityEffect final : public FieldMissionItemEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    int abilityBonus = 2;
};

}  // namespace afterhours
