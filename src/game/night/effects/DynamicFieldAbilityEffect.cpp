/*
 * Fades the runtime part of a field ability bonus at each turn end and reports the current total.
 */
#include "game/night/effects/DynamicFieldAbilityEffect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void DynamicFieldAbilityEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("enterBonus", enterBonus)("decayPerTurn", decayPerTurn)("minRuntimeBonus", minRuntimeBonus);
}

void DynamicFieldAbilityEffect::OnTurnEnd() {
    // With a bonus of 4, a decay of 1 and a floor of 0, turns give 3, 2, 1, 0, 0.
    runtimeBonus = std::max(minRuntimeBonus, runtimeBonus - decayPerTurn);
}

std::string DynamicFieldAbilityEffect::GetEffectDescription() const {
    return Format("进房打野 +{0}，每回合 -{1}（当前 +{2}）", enterBonus, decayPerTurn, GetFieldAbilityBonus());
}

}  // namespace afterhours
