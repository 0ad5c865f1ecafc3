#pragma once

#include "game/items/ItemEffect.h"

namespace afterhours {

class AudioClip;
class InteractableStudent;

// Has a chance of ridding a student of an ailment. One who does not suffer from it is left alone, without a roll.
class ProbableCureEffect : public ItemEffect {
public:
    void Describe(Fields& fields) override;
    UseVerdict CanApply(IItemApplyTarget& target) const override;
    void Apply(IItemApplyTarget& target) override;
    std::string GetEffectDescription() const override;

protected:
    virtual std::string_view LogTag() const = 0;
    virtual std::string_view Ailment() const = 0;
    virtual bool Suffers(InteractableStudent& student) const = 0;
    virtual void Cure(InteractableStudent& student) const = 0;

private:
    float cureChance = 0.5f;
    Ref<AudioClip> cureSound;
};

}  // namespace afterhours
