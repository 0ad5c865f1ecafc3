/*
 * Exposes the hunger and thirst multipliers with their shared scope, and describes those that
 * change anything.
 */
#include "game/night/effects/DecayRateModifierEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace afterhours {

void DecayRateModifierEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("scope", scope)("hungerMult", hungerMult)("thirstMult", thirstMult);
}

std::string DecayRateModifierEffect::GetEffectDescription() const {
    std::vector<std::string> parts;
    if (hungerMult != 1) parts.push_back(Format("饥饿×{0:G}", hungerMult));
    if (thirstMult != 1) parts.push_back(Format("口渴×{0:G}", thirstMult));
    // With both multipliers at 1 the text is empty. With hunger at 1.5 and thirst at 1, only
    // hunger is named.
    return parts.empty() ? "" : Format("[{0}] {1}", ScopeLabel(scope), Join(parts, ", "));
}

}  // namespace afterhours
