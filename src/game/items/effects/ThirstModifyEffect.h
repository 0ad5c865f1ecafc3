#pragma once

#include "game/items/effects/NeedModifyEffect.h"

namespace afterhours {

// Waters the target, or with a negative amount makes it thirsty.
class ThirstModifyEffect final : public NeedModifyEffect {
public:
    void Apply(IItemApplyTarget& target) override;
    std::string GetEffectDescription() const override;
};

}  // namespace afterhours
