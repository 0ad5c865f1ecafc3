#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/items/ItemRarity.h"

namespace afterhours {

class Fields;
class ItemBase;
struct PoolEntry;

enum class PoolEntryType { Item, Money };

// What one roll of a pool has found. InventoryManager::ApplyRollResult turns it into money or a stack.
struct PoolRollResult {
    std::string GetColoredDisplayName() const;

    PoolEntryType resultType = PoolEntryType::Item;
    ItemRarity rarity = ItemRarity::Common;
    std::string displayName;
    const PoolEntry* sourceEntry = nullptr;  // Pools last as long as the application.
    TemplateOf<ItemBase> itemPrefab;
    int itemCount = 0;
    float moneyAmount = 0;  // Yuan, with one decimal.
};

// One possible find of a ResourcePool.
struct PoolEntry {
    void Describe(Fields& fields);

    ItemRarity GetEffectiveRarity() const;
    PoolRollResult GenerateResult() const;
    Color GetRarityColor() const;
    std::string RarityDisplay() const;

    std::string entryName = "新条目";
    PoolEntryType entryType = PoolEntryType::Item;
    TemplateOf<ItemBase> itemPrefab;
    int giveCount = 1;
    ItemRarity moneyRarity = ItemRarity::Common;
    float moneyMin = 5;
    float moneyMax = 20;
    float itemWeight = 1;
};

}  // namespace afterhours
