#pragma once

#include "game/items/ItemEffect.h"

namespace afterhours {

// Waters the target, or with a negative amount makes it thirsty.
class ThirstModifyEffect final : public ItemEffect {
public:
    void Describe(Fields& fields) override;
    void Apply(IItemApplyTarget& target) override;
    std::string GetEffectDescription() const override;

    float modifyAmount = 1;
};

}  // namespace afterhours
