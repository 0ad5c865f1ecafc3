/*
 * Rolls once per use and, on a hit, has ConsumeUnits take the units from the owning stack.
 */
#include "game/items/effects/ProbableConsumeOnUseEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/effects/Consumption.h"

namespace afterhours {

void ProbableConsumeOnUseEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("consumeChance", consumeChance)("consumeAmount", consumeAmount);
}

void ProbableConsumeOnUseEffect::Apply(IItemApplyTarget& /*target*/) {
    // With a chance of 0.5, a roll of 0.7 ends here, while a roll of exactly 0.5 still consumes.
    if (Random::Value() > consumeChance) return Log::Info("[ProbableConsume] 运气不错，未触发消耗");
    ConsumeUnits(GetOwner(), consumeAmount, "ProbableConsume", "触发消耗");
}

std::string ProbableConsumeOnUseEffect::GetEffectDescription() const {
    // The text for one unit leaves the second argument unused.
    return Format(consumeAmount == 1 ? "使用后有 {0:P0} 概率消耗" : "使用后有 {0:P0} 概率消耗 ×{1}", consumeChance,
                  consumeAmount);
}

}  // namespace afterhours
