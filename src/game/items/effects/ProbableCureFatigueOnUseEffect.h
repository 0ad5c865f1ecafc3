/*
 * Plugs tiredness into the base class, whose Apply asks Suffers first, calls Cure after a lucky
 * roll and puts the two texts into its messages.
 */
#pragma once

#include "game/items/effects/ProbableCureEffect.h"

namespace afterhours {

// May wake a tired student up.
class ProbableCureFatigueOnUseEffect final : public ProbableCureEffect {
private:
    std::string_view LogTag() const override { return "ProbableCureFatigue"; }
    std::string_view Ailment() const override { return "疲惫"; }
    bool Suffers(InteractableStudent& student) const override;
    void Cure(InteractableStudent& student) const override;
};

}  // namespace afterhours
