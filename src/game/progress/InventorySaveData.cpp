/*
 * Describes the saved money and bag, and settles which of two money fields counts.
 */
#include "game/progress/InventorySaveData.h"

#include "engine/core/Fields.h"
#include "game/items/InventoryManager.h"
#include "game/settings/Reach.h"

namespace afterhours {

void InventoryItemEntry::Describe(Fields& fields) {
    fields("assetId", assetId)("quantity", quantity, Reach::Stack)("rarity", rarity);
    fields("customState", customState, Reach::StateText);
}

void InventorySaveData::Describe(Fields& fields) {
    fields("moneyInCents", moneyInCents)("legacyMoney", legacyMoney, Reach::Yuan)("items", items, Reach::BagSlots);
}

// Cents win whenever they are above zero. With 0 cents and 12.5 in legacyMoney, the old amount is
// converted; if neither is positive, the result is 0.
int InventorySaveData::ResolveSavedMoneyInCents() const {
    if (moneyInCents > 0) return moneyInCents;
    return legacyMoney > 0 ? InventoryManager::YuanToCents(legacyMoney) : 0;
}

}  // namespace afterhours
