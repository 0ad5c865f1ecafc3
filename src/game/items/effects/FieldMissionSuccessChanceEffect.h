#pragma once

#include "game/items/effects/FieldMissionItemEffect.h"

namespace afterhours {

// Makes the mission likelier to succeed.
class FieldMissionSuccessChanceEffect final : public FieldMissionItemEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    float successChanceBonus = 0.1f;
};

}  // namespace afterhours
