/*
 * Exposes the number of hiding places its student takes up and puts it into words.
 */
#include "game/night/effects/HidingCostEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void HidingCostEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("spotCost", spotCost);
}

std::string HidingCostEffect::GetEffectDescription() const {
    return Format("躲藏占据 {0} 位", spotCost);
}

}  // namespace afterhours
