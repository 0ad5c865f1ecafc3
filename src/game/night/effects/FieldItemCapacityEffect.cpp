/*
 * Exposes the number of extra items for field missions as a field and puts it into words.
 */
#include "game/night/effects/FieldItemCapacityEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void FieldItemCapacityEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("extraSlots", extraSlots);
}

std::string FieldItemCapacityEffect::GetEffectDescription() const {
    return Format("打野额外携带 {0} 件", extraSlots);
}

}  // namespace afterhours
