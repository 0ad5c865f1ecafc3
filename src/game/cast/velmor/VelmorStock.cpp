/*
 * Draws the shop's offers from a weighted pool and prices them. DrawOffers picks entries from its
 * own copy of the pool, and Price turns each into an offer with a random price that may be halved,
 * more likely so with higher affection. It also holds the field descriptions of the offer and pool
 * types.
 */
#include "game/cast/velmor/VelmorStock.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/items/ItemBase.h"
#include "game/settings/Reach.h"

namespace afterhours {
namespace {

// Keeps rounding from making goods free: half of 0.1 is 0.05, which rounds to 0 and is raised to
// 0.1.
constexpr float LowestPrice = 0.1f;

}  // namespace

void ShopItemData::Describe(Fields& fields) {
    fields("assetId", assetId)("quantity", quantity, Reach::Stack)("price", price, Reach::Yuan);
    fields("originalPrice", originalPrice, Reach::Yuan);
    fields("isHalfPrice", isHalfPrice)("isSold", isSold);
}

void ShopPoolEntry::Describe(Fields& fields) {
    fields("itemPrefab", itemPrefab)("quantity", quantity)("priceRange", priceRange)("weight", weight);
}

void VelmorStock::Describe(Fields& fields) {
    fields("dailyShopItemCount", dailyShopItemCount)("shopItemPool", shopItemPool);
    fields("halfPriceChance", halfPriceChance)("halfPriceChancePerAffection", halfPriceChancePerAffection);
}

std::vector<ShopItemData> VelmorStock::DrawOffers(float affection) const {
    std::vector<ShopItemData> offers;
    // A copy, because drawn entries lose their weight below and the configured pool must stay
    // whole for the next turn.
    std::vector<ShopPoolEntry> left = shopItemPool;
    while (std::ssize(offers) < dailyShopItemCount) {
        ShopPoolEntry* entry = Random::PickWeighted(left, &ShopPoolEntry::weight);
        // The pool can run out before the count is reached: three usable entries and a count of 4
        // give three offers.
        if (!entry || !entry->itemPrefab) break;
        offers.push_back(Price(*entry, affection));
        entry->weight = 0;
    }
    return offers;
}

ShopItemData VelmorStock::Price(const ShopPoolEntry& entry, float affection) const {
    ShopItemData offer{.assetId = entry.itemPrefab->assetId, .quantity = entry.quantity};
    offer.originalPrice = RoundToOneDecimal(Random::Range(entry.priceRange.x, entry.priceRange.y));
    // With the defaults, affection 40 gives 0.15 + 40 × 0.005 = 0.35. From 170 on, every offer is
    // at half price.
    offer.isHalfPrice = Random::Chance(Clamp01(halfPriceChance + affection * halfPriceChancePerAffection));
    // Halving can add a decimal place, so the result is rounded again: 15.5 becomes 7.75 and then
    // 7.8. The original price stays as drawn, for the struck-through tag.
    const float price = offer.isHalfPrice ? RoundToOneDecimal(offer.originalPrice / 2) : offer.originalPrice;
    offer.price = std::max(LowestPrice, price);
    return offer;
}

float VelmorStock::RoundToOneDecimal(float value) {
    // 12.34 becomes 123.4, then 123, then 12.3. On a tie, 12.25 becomes 122.5, then 122, then
    // 12.2.
    return static_cast<float>(RoundToInt(value * 10)) / 10;
}

}  // namespace afterhours
