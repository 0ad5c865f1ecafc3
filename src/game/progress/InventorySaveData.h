#pragma once

#include <string>
#include <vector>

namespace afterhours {

class Fields;

// One held stack.
struct InventoryItemEntry {
    void Describe(Fields& fields);

    int assetId = 0;
    int quantity = 0;
    int rarity = 0;  // An ItemRarity, which may differ from the template's.
    std::string customState;
};

// The player's money and bag.
struct InventorySaveData {
    void Describe(Fields& fields);
    int ResolveSavedMoneyInCents() const;

    int moneyInCents = 0;
    float legacyMoney = 0;  // In yuan, as early versions stored it.
    std::vector<InventoryItemEntry> items;
};

}  // namespace afterhours
