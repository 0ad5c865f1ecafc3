/*
 * Takes consumeAmount units off the owning stack, whatever the target, by way of ConsumeUnits.
 */
#include "game/items/effects/ConsumeOnUseEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "game/items/effects/Consumption.h"

namespace afterhours {

void ConsumeOnUseEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("consumeAmount", consumeAmount);
}

void ConsumeOnUseEffect::Apply(IItemApplyTarget& /*target*/) {
    // This destroys the owner once its stack runs out, so nothing here may use the item
    // afterwards.
    ConsumeUnits(GetOwner(), consumeAmount, "ConsumeOnUse", "消耗");
}

std::string ConsumeOnUseEffect::GetEffectDescription() const {
    return Format(consumeAmount == 1 ? "使用后消耗" : "使用后消耗×{0}", consumeAmount);
}

}  // namespace afterhours
