#pragma once

#include "game/items/ItemEffect.h"

namespace afterhours {

// Uses units of the stack up. Only an item with this effect can be used during the daytime search.
class ConsumeOnUseEffect final : public ItemEffect {
public:
    void Describe(Fields& fields) override;
    void Apply(IItemApplyTarget& target) override;
    std::string GetEffectDescription() const override;

    int consumeAmount = 1;
};

}  // namespace afterhours
