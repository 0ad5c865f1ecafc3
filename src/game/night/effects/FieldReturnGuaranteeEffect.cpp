/*
 * Exposes the guaranteed return as a field and describes it with a fixed text.
 */
#include "game/night/effects/FieldReturnGuaranteeEffect.h"

#include "engine/core/Fields.h"

namespace afterhours {

void FieldReturnGuaranteeEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("guaranteed", guaranteed);
}

std::string FieldReturnGuaranteeEffect::GetEffectDescription() const {
    return "打野必归";
}

}  // namespace afterhours
