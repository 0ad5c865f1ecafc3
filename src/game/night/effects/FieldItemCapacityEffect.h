#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Lets its student carry more on a field mission.
class FieldItemCapacityEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    int GetFieldExtraItemSlots() const override { return extraSlots; }

    int extraSlots = 1;
};

}  // namespace afterhours
