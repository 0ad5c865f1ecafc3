/*
 * Lists the item, chance and amount of the extra find and words them for the player; no roll is
 * made here.
 */
#include "game/items/effects/FieldMissionSpecificLootEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "game/items/ItemBase.h"

namespace afterhours {

void FieldMissionSpecificLootEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("targetItemPrefab", targetItemPrefab)("dropChance", dropChance);
    fields("dropAmount", dropAmount);
}

std::string FieldMissionSpecificLootEffect::GetEffectDescription() const {
    // Without a target item the text falls back to a stock name.
    const std::string name = targetItemPrefab ? targetItemPrefab->itemName : "未知物品";
    return Format("携带打野时，有 {0:P0} 概率额外获得 {1} 个 {2}", dropChance, dropAmount, name);
}

}  // namespace afterhours
