#pragma once

#include "game/night/effects/EffectScope.h"
#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Makes its student, or everyone else in the room, more or less likely to get bored.
class BoredRateModifierEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    float GetSelfBoredRateMult() const override { return scope == EffectScope::Self ? multiplier : 1; }
    float GetRoomBoredRateMult() const override { return scope == EffectScope::OthersInRoom ? multiplier : 1; }

    EffectScope scope = EffectScope::Self;
    float multiplier = 1;
};

}  // namespace afterhours
