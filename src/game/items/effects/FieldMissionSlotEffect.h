#pragma once

#include "game/items/effects/FieldMissionItemEffect.h"

namespace afterhours {

// Lets the carrier take more items along.
class FieldMissionSlotEffect final : public FieldMissionItemEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    int extraSlots = 1;
};

}  // namespace afterhours
