/*
 * Draws one entry at random in proportion to its weight. TotalWeight, Roll and GetProbabilities
 * all take their weights from GetActualEntryWeight, so the listed chances fit the draw as long as
 * neither the table nor the difficulty changes in between.
 */
#include "game/items/ResourcePool.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Picture.h"
#include "game/settings/GameDifficultyRules.h"

namespace afterhours {

void ResourcePool::Describe(Fields& fields) {
    fields("poolName", poolName)("poolIcon", poolIcon)("poolColor", poolColor)("description", description);
    fields("weightTrash", weightTrash)("weightCommon", weightCommon)("weightUncommon", weightUncommon);
    fields("weightRare", weightRare)("weightEpic", weightEpic)("weightLegendary", weightLegendary);
    fields("entries", entries);
}

float ResourcePool::GetRarityWeight(ItemRarity rarity) const {
    switch (rarity) {
        case ItemRarity::Trash: return weightTrash;
        case ItemRarity::Common: return weightCommon;
        case ItemRarity::Uncommon: return weightUncommon;
        case ItemRarity::Rare: return weightRare;
        case ItemRarity::Epic: return weightEpic;
        case ItemRarity::Legendary: return weightLegendary;
    }
    // Reached only by a number outside the enum.
    return 1;
}

float ResourcePool::GetActualEntryWeight(const PoolEntry& entry) const {
    const ItemRarity rarity = entry.GetEffectiveRarity();
    // An item weight of 2, a Rare weight of 7 and a multiplier of 1.5 give 21. Each entry gets the
    // full weight of its rarity, so more entries of one rarity raise that rarity's share.
    return GameDifficultyRules::GetResourcePoolRarityMultiplier(rarity) * (entry.itemWeight * GetRarityWeight(rarity));
}

float ResourcePool::TotalWeight() const {
    float total = 0;
    for (const PoolEntry& entry : entries) total += GetActualEntryWeight(entry);
    return total;
}

std::optional<PoolRollResult> ResourcePool::Roll() const {
    const float total = TotalWeight();
    // An empty table adds up to 0 and leaves here too, so the code below can count on at least one
    // entry.
    if (total <= 0) {
        Log::Warning(entries.empty() ? "[ResourcePool] {0} 没有任何条目！" : "[ResourcePool] {0} 总权重为0！",
                     poolName);
        return std::nullopt;
    }
    const float roll = Random::Range(0.f, total);
    float sum = 0;
    for (const PoolEntry& entry : entries) {
        sum += GetActualEntryWeight(entry);
        // With weights 30, 40 and 20 the roll lies between 0 and 90. A roll of 50 passes the first
        // sum, 30, and stops at the second, 70.
        if (sum >= roll) return entry.GenerateResult();
    }
    // The last entry stands in if no running sum reaches the roll.
    return entries.back().GenerateResult();
}

std::vector<ResourcePool::Probability> ResourcePool::GetProbabilities() const {
    const float total = TotalWeight();
    if (total <= 0) return {};
    std::vector<Probability> probabilities;
    for (const PoolEntry& entry : entries) {
        // Weights of 30 and 10 give 75 and 25 percent. The early return above keeps this from
        // dividing by zero.
        probabilities.push_back(
            {entry.entryName, entry.GetEffectiveRarity(), GetActualEntryWeight(entry) / total * 100});
    }
    return probabilities;
}

}  // namespace afterhours
