#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// A constant change of field ability.
class FieldAbilityModifierEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    int GetFieldAbilityBonus() const override { return abilityBonus; }

    int abilityBonus = 0;
};

}  // namespace afterhours
