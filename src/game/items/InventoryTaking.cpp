/*
 * Takes items out of the bag, either a whole stack or an amount matched by a filter. Both
 * consuming methods build a filter and share Consume, which checks the total first and then lowers
 * quantities. Emptied stacks are dropped from both lists and destroyed before the change event is
 * raised.
 */
#include "game/items/InventoryManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace afterhours {

bool InventoryManager::RemoveItem(ItemBase* item) {
    if (!Holds(item)) return false;
    Discard(item);
    OnInventoryChanged.Raise();
    return true;
}

bool InventoryManager::ConsumeByAssetId(int assetId, int amount) {
    return Consume(OfKind(assetId), amount);
}

bool InventoryManager::ConsumeByItemName(std::string_view name, int amount) {
    if (!Consume(Named(name), amount)) return false;
    Log::Info("[Inventory] 按名称消耗物品：{0} x{1}", name, amount);
    return true;
}

// All or nothing: if the matching stacks hold too little, no quantity changes.
bool InventoryManager::Consume(const Filter& filter, int amount) {
    if (amount <= 0 || Count(filter) < amount) return false;
    const auto takeFrom = [&](ItemBase& stack) {
        const int taken = std::min(stack.quantity, amount);
        stack.quantity -= taken;
        amount -= taken;
    };
    std::vector<Ref<ItemBase>> loot = GetSearchGameLootSnapshot();
    std::ranges::reverse(loot);
    for (ItemBase* stack : loot) {
        if (filter(*stack)) takeFrom(*stack);
    }
    // Search loot was drawn on first, from the back of its list. This pass may meet those stacks
    // again, which does no harm. To take 4 from 3 loot units and 5 others, the first pass takes 3
    // and this one takes 0 from the empty loot stack and 1 from the others.
    for (ItemBase* stack : Where(filter)) takeFrom(*stack);
    NotifyChanged();
    return true;
}

void InventoryManager::NotifyChanged() {
    PurgeEmptyItemsInternal();
    OnInventoryChanged.Raise();
}

void InventoryManager::PurgeEmptyItems() {
    const int purged = PurgeEmptyItemsInternal();
    if (purged == 0) return;
    OnInventoryChanged.Raise();
    Log::Info("[Inventory] 清理了 {0} 个空物品", purged);
}

int InventoryManager::PurgeEmptyItemsInternal() {
    const int before = ItemCount();
    // Loops over a copy, because Discard erases from items.
    for (ItemBase* item : std::vector(items)) {
        if (!item || item->quantity <= 0) Discard(item);
    }
    return before - ItemCount();
}

void InventoryManager::Discard(ItemBase* item) {
    std::erase(items, item);
    std::erase(searchGameLootItems, item);
    Destroy(item);
}

}  // namespace afterhours
