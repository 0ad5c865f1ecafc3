/*
 * Puts the target and multiplier into words, while GetWeightMult answers for the weight itself.
 */
#include "game/night/effects/WeightModifierEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void WeightModifierEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("target", target)("multiplier", multiplier);
}

std::string WeightModifierEffect::GetEffectDescription() const {
    static constexpr const char* Visits[] = {"同学事件", "教官事件", "清洁工事件"};
    // The enum value serves as an index, so it must be a defined one, and the labels must follow
    // the order of WeightModTarget.
    const char* visit = IsDefined(target) ? Visits[static_cast<int>(target)] : "未知事件";
    if (multiplier == 1) return Format("{0}抽取不变", visit);
    return Format("{0}抽取 ×{1:G}{2}", visit, multiplier, multiplier > 1 ? "（增加）" : "（减少）");
}

}  // namespace afterhours
