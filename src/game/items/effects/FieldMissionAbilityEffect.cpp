/*
 * Lists the bonus after the base effect's fields and words it for the player; using the item
 * leaves the target unchanged.
 */
#include "game/items/effects/FieldMissionAbilityEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void FieldMissionAbilityEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("abilityBonus", abilityBonus);
}

std::string FieldMissionAbilityEffect::GetEffectDescription() const {
    return Format("携带打野时，打野能力 +{0}", abilityBonus);
}

}  // namespace afterhours
