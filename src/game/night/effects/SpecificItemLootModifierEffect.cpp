/*
 * Scales the weight of one item in a loot pool for the length of a single roll. The event before
 * the roll multiplies the matching entries and notes their old weights by index; the event after
 * it writes them back and empties the notes. The entries must therefore keep their order in
 * between.
 */
#include "game/night/effects/SpecificItemLootModifierEffect.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "game/items/ItemBase.h"
#include "game/items/ResourcePool.h"
#include "game/night/GameEventBus.h"

namespace afterhours {

void SpecificItemLootModifierEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("targetItemPrefab", targetItemPrefab)("multiplier", multiplier);
}

void SpecificItemLootModifierEffect::SubscribeEvents() {
    GameEventBus::Subscribe(this, &SpecificItemLootModifierEffect::OnBeforeRoll);
    GameEventBus::Subscribe(this, &SpecificItemLootModifierEffect::OnAfterRoll);
}

void SpecificItemLootModifierEffect::UnsubscribeEvents() {
    GameEventBus::Unsubscribe(this, &SpecificItemLootModifierEffect::OnBeforeRoll);
    GameEventBus::Unsubscribe(this, &SpecificItemLootModifierEffect::OnAfterRoll);
}

void SpecificItemLootModifierEffect::OnBeforeRoll(FieldMissionBeforeRollEvent& event) {
    if (event.Student != GetOwner() || !event.Pool || !targetItemPrefab || !IsEffective()) return;
    for (std::size_t index = 0; index < event.Pool->entries.size(); ++index) {
        PoolEntry& entry = event.Pool->entries[index];
        if (entry.entryType != PoolEntryType::Item || !entry.itemPrefab) continue;
        // Matched by asset id, so several entries for the same item are all scaled.
        if (entry.itemPrefab->assetId != targetItemPrefab->assetId) continue;
        // std::exchange stores the new weight and hands back the old: with weight 10 and
        // multiplier 2 the entry becomes 20 and 10 is noted.
        originalWeights[index] = std::exchange(entry.itemWeight, entry.itemWeight * multiplier);
    }
}

void SpecificItemLootModifierEffect::OnAfterRoll(FieldMissionAfterRollEvent& event) {
    // IsEffective is not asked here, for the conditions may have changed since the weights were
    // raised, and they must go back regardless.
    if (event.Student != GetOwner() || !event.Pool) return;
    for (const auto& [index, weight] : originalWeights) event.Pool->entries.at(index).itemWeight = weight;
    originalWeights.clear();
}

std::string SpecificItemLootModifierEffect::GetEffectDescription() const {
    return Format("打野获取【{0}】的概率 ×{1:G}", targetItemPrefab ? targetItemPrefab->itemName : "未知物品",
                  multiplier);
}

}  // namespace afterhours
