/*
 * Exposes a set of capability flags as a field and leaves their wording to StudentCapabilityNames.
 */
#include "game/night/effects/CapabilityEffect.h"

#include "engine/core/Fields.h"

namespace afterhours {

void CapabilityEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("capabilities", capabilities);
}

std::string CapabilityEffect::GetEffectDescription() const {
    return StudentCapabilityNames::Describe(capabilities);
}

}  // namespace afterhours
