/*
 * Exposes the extra mission turns as a field and describes them with a sign, or not at all when
 * zero.
 */
#include "game/night/effects/FieldDurationModifierEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void FieldDurationModifierEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("extraTurns", extraTurns);
}

std::string FieldDurationModifierEffect::GetEffectDescription() const {
    return extraTurns == 0 ? "" : Format("打野时间 {0:+0;-0;0} 回合", extraTurns);
}

}  // namespace afterhours
