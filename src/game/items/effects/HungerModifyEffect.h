#pragma once

#include "game/items/ItemEffect.h"

namespace afterhours {

// Feeds the target, the more so while a condiment is in the bag.
class HungerModifyEffect final : public ItemEffect {
public:
    void Describe(Fields& fields) override;
    void Apply(IItemApplyTarget& target) override;
    std::string GetEffectDescription() const override;

    float modifyAmount = 1;
};

}  // namespace afterhours
