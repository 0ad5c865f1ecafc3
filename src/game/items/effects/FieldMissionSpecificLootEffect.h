#pragma once

#include "game/items/effects/FieldMissionItemEffect.h"

namespace afterhours {

// Gives a chance of one particular extra find.
class FieldMissionSpecificLootEffect final : public FieldMissionItemEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    TemplateOf<ItemBase> targetItemPrefab;
    float dropChance = 0.5f;
    int dropAmount = 1;
};

}  // namespace afterhours
