/*
 * Exposes a fixed field ability bonus and describes it with its sign.
 */
#include "game/night/effects/FieldAbilityModifierEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void FieldAbilityModifierEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("abilityBonus", abilityBonus);
}

std::string FieldAbilityModifierEffect::GetEffectDescription() const {
    // A negative number brings its own sign: 3 gives "+3", -2 gives "-2".
    return Format("打野能力 {0}{1}", abilityBonus >= 0 ? "+" : "", abilityBonus);
}

}  // namespace afterhours
