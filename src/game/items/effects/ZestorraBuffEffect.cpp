/*
 * Adds up the hunger bonus of the condiments in the bag for HungerModifyEffect to read; using a
 * condiment merely logs the current sum.
 */
#include "game/items/effects/ZestorraBuffEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/items/InventoryManager.h"

namespace afterhours {

void ZestorraBuffEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("bonusPerUse", bonusPerUse);
}

void ZestorraBuffEffect::Apply(IItemApplyTarget& /*target*/) {
    Log::Info("[ZestorraBuff] 被动效果无需主动施放（当前全局加成: +{0:F1}）", GetGlobalHungerBonus());
}

std::string ZestorraBuffEffect::GetEffectDescription() const {
    return Format("<color=#FF6644>被动</color>: 背包中持有时，所有进食额外 +{0:G} 饱食度", bonusPerUse);
}

float ZestorraBuffEffect::GetGlobalHungerBonus() {
    // Without an inventory there is no bonus.
    if (!InventoryManager::Instance) return 0;
    float bonus = 0;
    for (const ItemBase* stack : InventoryManager::Instance->Stacks()) {
        // Two stacks at 0.5 add up to 1.0, and effects that are not enabled stay out.
        for (const auto* effect : stack->EnabledEffects<ZestorraBuffEffect>()) bonus += effect->bonusPerUse;
    }
    return bonus;
}

}  // namespace afterhours
