#include "game/progress/InventorySaveData.h"

#include "engine/core/Fields.h"
#include "game/items/InventoryManager.h"

namespace afterhours {

void InventoryItemEntry::Describe(Fields& fields) {
    fields("assetId", assetId)("quantity", quantity)("rarity", rarity)("customState", customState);
}

void InventorySaveData::Describe(Fields& fields) {
    fields("moneyInCents", moneyInCents)("legacyMoney", legacyMoney)("items", items);
}

int InventorySaveData::ResolveSavedMoneyInCents() const {
    if (moneyInCents > 0) return moneyInCents;
    return legacyMoney > 0 ? InventoryManager::YuanToCents(legacyMoney) : 0;
}

}  // namespace afterhours
