/*
 * Turns one pool entry into a roll result: a random sum of money, or a set count of an item.
 * GetEffectiveRarity gives the result its rarity and also feeds ResourcePool's weights, so a
 * change there shifts the odds as well.
 */
#include "game/items/PoolEntry.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/items/ItemBase.h"
#include "game/items/RarityConfig.h"

namespace afterhours {

std::string PoolRollResult::GetColoredDisplayName() const {
    return RarityConfig::Colorize(Format("[{0}] {1}", RarityConfig::GetName(rarity), displayName), rarity);
}

void PoolEntry::Describe(Fields& fields) {
    fields("entryName", entryName)("entryType", entryType)("itemPrefab", itemPrefab)("giveCount", giveCount);
    fields("moneyRarity", moneyRarity)("moneyMin", moneyMin)("moneyMax", moneyMax)("itemWeight", itemWeight);
}

ItemRarity PoolEntry::GetEffectiveRarity() const {
    if (entryType == PoolEntryType::Money) return moneyRarity;
    // An item's rarity is read from its prefab; without one the entry counts as Common.
    return itemPrefab ? itemPrefab->rarity : ItemRarity::Common;
}

PoolRollResult PoolEntry::GenerateResult() const {
    PoolRollResult result;
    result.resultType = entryType;
    result.rarity = GetEffectiveRarity();
    // The result points at this very entry, so it must not be used after the entry is gone or has
    // moved.
    result.sourceEntry = this;
    if (entryType == PoolEntryType::Money) {
        // Rounds to tenths before the text is made, so the amount and its label agree: 12.34
        // becomes 123.4, then 123, then 12.3.
        result.moneyAmount = static_cast<float>(RoundToInt(Random::Range(moneyMin, moneyMax) * 10)) / 10;
        result.displayName = Format("{0:F1} 块", result.moneyAmount);
    } else {
        result.itemPrefab = itemPrefab;
        result.itemCount = giveCount;
        result.displayName = itemPrefab ? itemPrefab->itemName : "???";
    }
    return result;
}

Color PoolEntry::GetRarityColor() const {
    // Money is gray here whatever its moneyRarity.
    return entryType == PoolEntryType::Item && itemPrefab ? RarityConfig::GetColor(itemPrefab->rarity) : Color::Gray;
}

std::string PoolEntry::RarityDisplay() const {
    return itemPrefab ? RarityConfig::GetName(itemPrefab->rarity) : "未设置预制体";
}

}  // namespace afterhours
