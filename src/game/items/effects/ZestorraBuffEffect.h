#pragma once

#include "game/items/ItemEffect.h"

namespace afterhours {

// A condiment: while it is in the bag, every meal fills more. It counts once a stack, not once a unit.
class ZestorraBuffEffect final : public ItemEffect {
public:
    void Describe(Fields& fields) override;
    void Apply(IItemApplyTarget& target) override;
    std::string GetEffectDescription() const override;

    static float GetGlobalHungerBonus();
    static bool IsActive() { return GetGlobalHungerBonus() > 0; }

    float bonusPerUse = 0.5f;
};

}  // namespace afterhours
