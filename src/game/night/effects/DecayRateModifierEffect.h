#pragma once

#include "game/night/effects/EffectScope.h"
#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Makes its student, or everyone else in the room, get hungry and thirsty faster or more slowly.
class DecayRateModifierEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    float GetSelfHungerDecayMult() const override { return scope == EffectScope::Self ? hungerMult : 1; }
    float GetSelfThirstDecayMult() const override { return scope == EffectScope::Self ? thirstMult : 1; }
    float GetRoomHungerDecayMult() const override { return scope == EffectScope::OthersInRoom ? hungerMult : 1; }
    float GetRoomThirstDecayMult() const override { return scope == EffectScope::OthersInRoom ? thirstMult : 1; }

    EffectScope scope = EffectScope::Self;
    float hungerMult = 1;
    float thirstMult = 1;
};

}  // namespace afterhours
