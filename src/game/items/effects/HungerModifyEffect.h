#pragma once

#include "game/items/effects/NeedModifyEffect.h"

namespace afterhours {

// Feeds the target, the more so while a condiment is in the bag.
class HungerModifyEffect final : public NeedModifyEffect {
public:
    void Apply(IItemApplyTarget& target) override;
    std::string GetEffectDescription() const override;
};

}  // namespace afterhours
