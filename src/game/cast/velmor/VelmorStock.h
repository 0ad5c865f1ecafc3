#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/cast/velmor/ShopItemData.h"

namespace afterhours {

class ItemBase;

struct ShopPoolEntry {
    void Describe(Fields& fields);

    TemplateOf<ItemBase> itemPrefab;
    int quantity = 1;
    Vec2 priceRange{10, 20};  // The lowest and the highest, in yuan.
    float weight = 1;
};

// What 糖柯's shop can offer, and how he prices it.
struct VelmorStock {
    void Describe(Fields& fields);

    // No entry of the pool comes twice.
    std::vector<ShopItemData> DrawOffers(float affection) const;
    // Halves go to the even neighbour.
    static float RoundToOneDecimal(float value);

    int dailyShopItemCount = 4;
    float halfPriceChance = 0.15f;
    float halfPriceChancePerAffection = 0.005f;
    std::vector<ShopPoolEntry> shopItemPool;

private:
    ShopItemData Price(const ShopPoolEntry& entry, float affection) const;
};

}  // namespace afterhours
