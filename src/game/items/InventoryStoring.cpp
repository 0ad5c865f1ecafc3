/*
 * Turns item templates and roll results into stacks in the bag. Give and ApplyRollResult clone a
 * template under the runtime item root and pass the clone on to be stored. Storing moves units
 * into one matching stack first and puts what is left into a new slot if the bag has one. The
 * stats tracker hears of units as they are moved or stored, and the events follow once the lists
 * are up to date.
 */
#include "game/items/InventoryManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/items/PoolEntry.h"
#include "game/progress/GameStatsTracker.h"

namespace afterhours {
namespace {

void ReportObtained(int units) {
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportItemsObtained(units);
}

}  // namespace

bool InventoryManager::Give(const ItemBase* kind, int quantity) {
    // The checks come before Clone, so a refused request leaves no stray object behind.
    return kind && quantity > 0 && AddItem(&kind->Clone(quantity, RuntimeItemRoot()));
}

bool InventoryManager::ApplyRollResult(const PoolRollResult& result) {
    if (result.resultType == PoolEntryType::Money) {
        AddMoney(result.moneyAmount);
        if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportMoneyObtained(result.moneyAmount);
        return true;
    }
    if (!result.itemPrefab) {
        Log::Warning("[Inventory] 抽取结果的物品预制体为空！");
        return false;
    }
    if (result.itemCount <= 0) return false;
    ItemBase& item = result.itemPrefab->Clone(result.itemCount, RuntimeItemRoot());
    // Set on the clone, so the template keeps its own rarity, and before storing, which announces
    // and logs the item. If the clone merges into an existing stack, only its quantity moves and
    // that stack keeps its rarity.
    item.rarity = result.rarity;
    return AddItemInternal(&item, trackingSearchGameLoot, true);
}

// True means that at least some units were stored, not that all of them were. With a stack at 95
// of 99 and 10 units coming in, 4 are merged; the other 6 take a free slot, or in a full bag are
// destroyed with the source if the flag says so. Without the flag the source stays, holding what
// was not merged.
bool InventoryManager::AddItemInternal(ItemBase* item, bool asSearchGameLoot, bool destroySourceIfUnstored) {
    if (!item || item->quantity <= 0) return false;
    ItemBase* toppedUp = FindStackToTopUp(*item, asSearchGameLoot);
    if (toppedUp) TopUp(*toppedUp, *item);
    const bool allMerged = item->quantity == 0;
    if (!allMerged && !IsFull()) {
        StoreAsNewStack(*item, asSearchGameLoot);
        return true;
    }
    if (!allMerged) Log::Warning("[Inventory] 背包已满！");
    if (destroySourceIfUnstored) Destroy(item);
    if (toppedUp) AnnounceAdded(*toppedUp);
    // The quantity was above zero on entry, so it can be zero here only after a top-up, and
    // toppedUp is set.
    if (allMerged) Log::Info("[Inventory] 合并到堆叠: {0}", toppedUp->itemName);
    return toppedUp != nullptr;
}

bool InventoryManager::HasRoomFor(const ItemBase& kind, int quantity) const {
    // An oversize stack counts as no room; a negative figure would make the quantity asked for
    // look larger.
    const auto roomIn = [](const ItemBase* stack) {
        return stack && stack->stackable ? std::max(0, stack->maxStackSize - stack->quantity) : 0;
    };
    // Storing tops up one stack only, and a full bag would destroy the rest.
    if (IsFull()) return quantity <= roomIn(FindStackToTopUp(kind));
    const int freeSlots = maxItemSlots - ItemCount();
    if (!kind.stackable) return quantity <= freeSlots;
    for (const ItemBase* stack : FindAllByAssetId(kind.assetId)) quantity -= roomIn(stack);
    // With 2 free slots, a limit of 99 and one stack at 90, a request for 150 becomes 141, which
    // fits in 198.
    return quantity <= freeSlots * std::max(1, kind.maxStackSize);
}

ItemBase* InventoryManager::FindStackToTopUp(const ItemBase& kind, bool asSearchGameLoot) const {
    if (!kind.stackable) return nullptr;
    for (ItemBase* stack : FindAllByAssetId(kind.assetId)) {
        // Search loot and other stacks are kept apart, so units never merge across the two.
        if (stack->quantity < stack->maxStackSize && IsSearchGameLoot(stack) == asSearchGameLoot) return stack;
    }
    return nullptr;
}

void InventoryManager::TopUp(ItemBase& stack, ItemBase& source) {
    // Needs a stack below its limit, as FindStackToTopUp returns; otherwise moved could be
    // negative.
    const int moved = std::min(stack.maxStackSize - stack.quantity, source.quantity);
    stack.AddQuantity(moved);
    source.quantity -= moved;
    ReportObtained(moved);
}

void InventoryManager::StoreAsNewStack(ItemBase& item, bool asSearchGameLoot) {
    item.Owner().SetParent(RuntimeItemRoot());
    items.emplace_back(&item);
    if (asSearchGameLoot) searchGameLootItems.emplace_back(&item);
    ReportObtained(item.quantity);
    AnnounceAdded(item);
    Log::Info("[Inventory] 添加: {0}", item.ToString());
}

void InventoryManager::AnnounceAdded(ItemBase& stack) {
    stack.PlayAcquireSound();
    OnItemAdded.Raise(&stack);
    OnInventoryChanged.Raise();
}

}  // namespace afterhours
