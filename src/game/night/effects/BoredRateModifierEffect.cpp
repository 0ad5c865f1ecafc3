/*
 * Exposes the scope and multiplier of a boredom rate change as fields and puts them into words.
 */
#include "game/night/effects/BoredRateModifierEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void BoredRateModifierEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("scope", scope)("multiplier", multiplier);
}

std::string BoredRateModifierEffect::GetEffectDescription() const {
    if (multiplier == 1) return Format("{0}无聊概率不变", ScopeLabel(scope));
    // The slowing note appears only below 1, so 0.5 gets it and 1.5 does not.
    return Format("{0}无聊概率 ×{1:G}{2}", ScopeLabel(scope), multiplier, multiplier < 1 ? "（减缓）" : "");
}

}  // namespace afterhours
