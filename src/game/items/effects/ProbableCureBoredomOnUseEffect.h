/*
 * Plugs boredom into the base class, whose Apply asks Suffers first, calls Cure after a lucky roll
 * and puts the two texts into its messages.
 */
#pragma once

#include "game/items/effects/ProbableCureEffect.h"

namespace afterhours {

// May cheer a bored student up.
class ProbableCureBoredomOnUseEffect final : public ProbableCureEffect {
private:
    std::string_view LogTag() const override { return "ProbableCureBoredom"; }
    std::string_view Ailment() const override { return "无聊"; }
    bool Suffers(InteractableStudent& student) const override;
    void Cure(InteractableStudent& student) const override;
};

}  // namespace afterhours
