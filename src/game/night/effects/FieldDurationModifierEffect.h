#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Makes its student's field missions longer or shorter.
class FieldDurationModifierEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    int GetFieldDurationModifier() const override { return extraTurns; }

    int extraTurns = 0;
};

}  // namespace afterhours
