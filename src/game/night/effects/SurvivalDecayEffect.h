#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Hunger and thirst fall at every turn end, and a student who runs low may walk out for good.
class SurvivalDecayEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    void OnTurnEnd() override;

    float CalcLeaveChance(float value) const;
    float GetEffectiveHungerDecayMult() const;
    float GetEffectiveThirstDecayMult() const;

    float decayChance = 0.85f;
    float decayMin = 0.5f;
    float decayMax = 1.5f;
    float leaveCheckThreshold = 1;
    float leaveChanceAtZero = 0.9f;
    float leaveChanceAtThreshold = 0.3f;

private:
    // True if the want has driven the student out.
    bool CheckStarvation(float value, const char* want) const;
    float RollDecay() const;
};

}  // namespace afterhours
