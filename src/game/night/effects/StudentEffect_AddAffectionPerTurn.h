#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// A student who is kept fed and watered grows fonder of the player at every turn end.
class StudentEffect_AddAffectionPerTurn : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    void OnTurnEnd() override;

    float ResolveAffectionAmount(float hunger, float thirst) const;

    float affectionBothHigh = 5;
    float affectionOneHigh = 3;
    float affectionBothLow = 1;
    float noAffectionThreshold = 2;
    float highStateThreshold = 8;
};

}  // namespace afterhours
