#pragma once

#include <map>

#include "game/night/GameEvents.h"
#include "game/night/effects/StudentEffect.h"

namespace afterhours {

class ItemBase;

// Makes one item likelier in its student's own mission loot.
class SpecificItemLootModifierEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    TemplateOf<ItemBase> targetItemPrefab;
    float multiplier = 2;

private:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnBeforeRoll(FieldMissionBeforeRollEvent& event);
    void OnAfterRoll(FieldMissionAfterRollEvent& event);

    // The pool is shared, so its weights are put back after the roll: these are the changed ones, by entry index.
    std::map<std::size_t, float> originalWeights;
};

}  // namespace afterhours
