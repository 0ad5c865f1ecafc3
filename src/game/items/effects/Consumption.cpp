/*
 * Takes units off a stack and, once none are left, removes the item from the drag and the
 * inventory and destroys it.
 */
#include "game/items/effects/Consumption.h"

#include "engine/core/Log.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemSlotUI.h"

namespace afterhours {

void ConsumeUnits(ItemBase* item, int amount, std::string_view logTag, std::string_view logVerb) {
    if (!item) return;
    item->quantity -= amount;
    Log::Info("[{0}] {1} {2} {3}，剩余: {4}", logTag, item->itemName, logVerb, amount, item->quantity);
    InventoryManager* inventory = InventoryManager::Instance;
    if (item->quantity > 0) {
        if (inventory) inventory->NotifyChanged();
        return;
    }
    // Taking 3 from 2 leaves -1, so the count is set to 0 before the inventory handles the item.
    item->quantity = 0;
    // The drag and the inventory let go before Destroy, while the item still exists.
    ItemSlotUI::CancelCurrentDragIfItem(item);
    if (inventory) inventory->RemoveItem(item);
    Log::Info("[{0}] {1} 已耗尽并销毁", logTag, item->itemName);
    Destroy(item);
}

}  // namespace afterhours
