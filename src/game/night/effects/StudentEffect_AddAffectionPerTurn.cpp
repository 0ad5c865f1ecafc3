/*
 * Rewards the owner at turn end according to its hunger and thirst values, where a higher value
 * means better supplied. The turn hook reads both from the stats on the same object, lets the
 * resolver pick one amount, and adds it.
 */
#include "game/night/effects/StudentEffect_AddAffectionPerTurn.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/items/CharacterStats.h"

namespace afterhours {

void StudentEffect_AddAffectionPerTurn::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("affectionBothHigh", affectionBothHigh)("affectionOneHigh", affectionOneHigh);
    fields("affectionBothLow", affectionBothLow)("noAffectionThreshold", noAffectionThreshold);
    fields("highStateThreshold", highStateThreshold);
}

void StudentEffect_AddAffectionPerTurn::OnTurnEnd() {
    CharacterStats* stats = Get<CharacterStats>();
    const float amount = stats ? ResolveAffectionAmount(stats->Hunger(), stats->Thirst()) : 0;
    // This is also the way out without stats, as the amount is then 0, so the pointer is valid
    // below.
    if (amount <= 0) return;
    stats->AddAffection(amount);
    Log::Info("[StudentEffect] {0} 触发效果：好感度 +{1} (饱食:{2:F1} / 口渴:{3:F1} / 当前好感:{4}/{5})", ObjectName(),
              amount, stats->Hunger(), stats->Thirst(), stats->Affection(), stats->MaxAffection());
}

float StudentEffect_AddAffectionPerTurn::ResolveAffectionAmount(float hunger, float thirst) const {
    // Sorting the two values leaves one test for the lower and one for the higher. With the
    // default thresholds 2 and 8, values 9 and 8 give 5, 9 and 4 give 3, 5 and 4 give 1, and 9 and
    // 1.5 give 0. A value equal to a threshold has reached it.
    const auto [lower, higher] = std::minmax(hunger, thirst);
    if (lower < noAffectionThreshold) return 0;
    if (lower >= highStateThreshold) return affectionBothHigh;
    return higher >= highStateThreshold ? affectionOneHigh : affectionBothLow;
}

std::string StudentEffect_AddAffectionPerTurn::GetEffectDescription() const {
    return Format("每回合结束时按状态增加好感度：双高 +{0:G}，单高 +{1:G}，双低 +{2:G}，任一低于 {3:G} 不增加。",
                  affectionBothHigh, affectionOneHigh, affectionBothLow, noAffectionThreshold);
}

}  // namespace afterhours
