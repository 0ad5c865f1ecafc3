#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// While its student is in the room, one kind of visitor knocks more or less often.
class WeightModifierEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    float GetWeightMult(WeightModTarget asked) const override { return asked == target ? multiplier : 1; }

    WeightModTarget target = WeightModTarget::Classmate;
    float multiplier = 2;
};

}  // namespace afterhours
