#pragma once

#include "game/items/effects/FieldMissionItemEffect.h"

namespace afterhours {

// Lets the carrier bring more finds home.
class FieldMissionLootEffect final : public FieldMissionItemEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    int extraItemCount = 1;
};

}  // namespace afterhours
