/*
 * Lists the bonus after the base effect's fields; it is a fraction, so the default 0.1 stands for
 * 10% in the text.
 */
#include "game/items/effects/FieldMissionSuccessChanceEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void FieldMissionSuccessChanceEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("successChanceBonus", successChanceBonus);
}

std::string FieldMissionSuccessChanceEffect::GetEffectDescription() const {
    return Format("携带打野时，成功率 +{0:P0}", successChanceBonus);
}

}  // namespace afterhours
