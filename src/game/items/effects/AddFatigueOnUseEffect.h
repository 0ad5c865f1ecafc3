/*
 * Declares an item effect that adds fatigue stacks to a student and refuses other targets.
 */
#pragma once

#include "game/items/ItemEffect.h"

namespace afterhours {

class AudioClip;

// Tires a student.
class AddFatigueOnUseEffect final : public ItemEffect {
public:
    void Describe(Fields& fields) override;
    void Apply(IItemApplyTarget& target) override;
    std::string GetEffectDescription() const override;
    UseVerdict CanApply(IItemApplyTarget& target) const override;

private:
    int Stacks() const;

    // The raw setting, which may be 0 or less; Stacks() gives the amount to apply.
    int fatigueStacks = 1;
    Ref<AudioClip> applySound;
};

}  // namespace afterhours
