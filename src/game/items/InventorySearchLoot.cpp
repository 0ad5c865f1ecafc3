/*
 * Tracks which stacks came from the current daytime search, so that they can be kept or taken away
 * when it ends. Begin starts an empty list; success forgets the list and leaves the stacks in the
 * bag, while failure discards what is still on it. A used stack leaves the list early and so
 * stays.
 */
#include "game/items/InventoryManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace afterhours {

void InventoryManager::BeginSearchGameLootTracking() {
    trackingSearchGameLoot = true;
    searchGameLootItems.clear();
    Log::Info("[Inventory] 开始追踪本局 SearchGame 获得物品");
}

void InventoryManager::StopTrackingSearchGameLoot() {
    trackingSearchGameLoot = false;
    searchGameLootItems.clear();
}

void InventoryManager::CommitSearchGameLoot() {
    StopTrackingSearchGameLoot();
    Log::Info("[Inventory] SearchGame 成功结束，保留本局获得的物品");
}

bool InventoryManager::IsSearchGameLoot(const ItemBase* item) const {
    return item && std::ranges::count(searchGameLootItems, item, &Ref<ItemBase>::Get) > 0;
}

bool InventoryManager::MarkSearchGameLootAsUsed(ItemBase* item) {
    if (!IsSearchGameLoot(item)) return false;
    // Removes the mark, not the stack, which remains in the bag.
    std::erase(searchGameLootItems, item);
    Log::Info("[Inventory] 标记为已使用，不再在 Deadline 时丢弃：{0}", item->itemName);
    return true;
}

std::vector<Ref<ItemBase>> InventoryManager::GetSearchGameLootSnapshot() const {
    std::vector<Ref<ItemBase>> loot = searchGameLootItems;
    std::erase_if(loot, [](const ItemBase* item) { return !item || item->quantity <= 0; });
    return loot;
}

bool InventoryManager::DiscardSingleSearchGameLootItem(ItemBase* item) {
    if (!IsSearchGameLoot(item)) return false;
    Discard(item);
    NotifyChanged();
    Log::Info("[Inventory] 动画丢弃 SearchGame 物品：{0}", item->itemName);
    return true;
}

void InventoryManager::DiscardSearchGameLoot() {
    const int before = ItemCount();
    // Walks a copy, so the loop holds even if the list changes during a discard.
    for (ItemBase* item : std::vector(searchGameLootItems)) Discard(item);
    const int removed = before - ItemCount();
    // Tracking ends before the event, so listeners see no loot left. One event covers the
    // discarded and the purged stacks together.
    StopTrackingSearchGameLoot();
    if (removed + PurgeEmptyItemsInternal() > 0) OnInventoryChanged.Raise();
    Log::Info("[Inventory] SearchGame 失败，移除了本局获得的物品 {0} 个", removed);
}

}  // namespace afterhours
