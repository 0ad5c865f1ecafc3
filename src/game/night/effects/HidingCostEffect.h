#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Its student takes up more than one place in a hiding spot.
class HidingCostEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    int GetHidingCost() const override { return spotCost; }

    int spotCost = 2;
};

}  // namespace afterhours
