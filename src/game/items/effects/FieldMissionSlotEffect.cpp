/*
 * Lists the number of extra slots after the base effect's fields and shows it to the player as a
 * plus.
 */
#include "game/items/effects/FieldMissionSlotEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void FieldMissionSlotEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("extraSlots", extraSlots);
}

std::string FieldMissionSlotEffect::GetEffectDescription() const {
    return Format("携带打野时，额外携带栏位 +{0}", extraSlots);
}

}  // namespace afterhours
