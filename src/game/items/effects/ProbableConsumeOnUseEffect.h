#pragma once

#include "game/items/ItemEffect.h"

namespace afterhours {

// Uses units of the stack up, but only sometimes.
class ProbableConsumeOnUseEffect final : public ItemEffect {
public:
    void Describe(Fields& fields) override;
    void Apply(IItemApplyTarget& target) override;
    std::string GetEffectDescription() const override;

    float consumeChance = 0.5f;
    int consumeAmount = 1;
};

}  // namespace afterhours
