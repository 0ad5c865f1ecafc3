/*
 * Decides which kind of item each fixed hotbar slot stands for. Items arrive by three ways:
 * automatically when the bag gains a new kind, in one sweep over the bag at the first frame, or by
 * the player's own choice. All of them write asset ids into fixedAssetIds, where -1 is an empty
 * slot and 0 a hidden one, and the slots on screen follow when RefreshAll runs. A kind is meant to
 * be listed once, so the writers check for it or remove it first.
 */
#include "game/items/HotbarController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/items/InventoryManager.h"

namespace afterhours {
namespace {

bool CanGoOnHotbar(const ItemBase* item) {
    return item && item->quantity > 0 && item->assetId > 0;
}

}  // namespace

// Grows the list but never shrinks it: with 6 entries, index 8 makes it 9 long, and 6 to 8 are
// empty. The index must not be negative.
void HotbarController::ExtendTo(int index) {
    if (index >= std::ssize(fixedAssetIds)) fixedAssetIds.resize(index + 1, EmptySlot);
}

// The reference is good until the list next grows.
int& HotbarController::KindAt(int index) {
    ExtendTo(index);
    return fixedAssetIds[index];
}

bool HotbarController::IsListed(int assetId) const {
    return std::ranges::count(fixedAssetIds, assetId) > 0;
}

// With the bag holding no stack of kind 12, a slot listing 12 is as free as one listing -1. A
// hidden slot is never free. The index must already be in the list.
bool HotbarController::IsHotbarSlotEmptyOrStale(int index) const {
    const int assetId = fixedAssetIds[index];
    const InventoryManager* inventory = InventoryManager::Instance;
    return assetId != HiddenSlot && (assetId < 0 || !inventory || !inventory->FindByAssetId(assetId));
}

// Until slots are built, as with a hidden hotbar, the length of the list stands in for their
// number.
int HotbarController::FindFirstEmptyFixedSlotIndex() const {
    const int count = slots.empty() ? static_cast<int>(fixedAssetIds.size()) : SlotCount();
    for (int index = 0; index < count; ++index) {
        if (IsHotbarSlotEmptyOrStale(index)) return index;
    }
    return -1;
}

int HotbarController::FindSlotForNewKind(const ItemBase& item) const {
    if (!autoAssignNewItemsToEmptySlot || !IsFixed() || !CanGoOnHotbar(&item) || IsListed(item.assetId)) return -1;
    return FindFirstEmptyFixedSlotIndex();
}

void HotbarController::AutoAssign(ItemBase* item) {
    const int index = FindSlotForNewKind(*item);
    if (index < 0) return;
    AssignItemToSlot(index, item->assetId);
    Log::Info("[HotbarController] 新物品 {0} 自动进入物品栏槽位 {1}", item->itemName, index);
}

// Writes to the list without refreshing, as OnFirstFrame does that once afterwards. A kind placed
// here is listed at once, so its second stack finds no slot.
void HotbarController::FillFromInventory() {
    for (const ItemBase* item : InventoryManager::Instance->Stacks()) {
        const int index = FindSlotForNewKind(*item);
        if (index < 0) continue;
        KindAt(index) = item->assetId;
        Log::Info("[HotbarController] 读档后补入物品栏槽位 {0}: {1}", index, item->itemName);
    }
}

bool HotbarController::QuickAddOrReplaceFirst(const ItemBase* item) {
    if (!IsFixed() || !CanGoOnHotbar(item)) return false;
    if (IsListed(item->assetId)) {
        Log::Info("[Hotbar] 物品已在物品栏中，双击无效: {0}", item->itemName);
        return false;
    }
    // With no free slot the search gives -1, which becomes 0: the first slot is overwritten.
    const int index = std::max(0, FindFirstEmptyFixedSlotIndex());
    KindAt(index) = item->assetId;
    RefreshAll();
    Log::Info("[Hotbar] 快捷放入物品栏 {0}: {1}", index, item->itemName);
    return true;
}

void HotbarController::AssignItemToSlot(int slotIndex, int assetId) {
    if (!IsFixed()) return Log::Warning("[HotbarController] 只有 FixedResources 模式支持手动指派物品栏槽位");
    if (slotIndex < 0) return;
    if (assetId <= 0) return ClearSlot(slotIndex);
    // Has to come before the new entry is written, or it would wipe that as well. Assigning kind
    // 12 to slot 4 while slot 1 has it thus moves it.
    std::ranges::replace(fixedAssetIds, assetId, EmptySlot);
    KindAt(slotIndex) = assetId;
    RefreshAll();
    Log::Info("[HotbarController] 槽位 {0} 已指派 assetId={1}", slotIndex, assetId);
}

void HotbarController::ClearSlot(int slotIndex) {
    if (!IsFixed() || slotIndex < 0) return;
    KindAt(slotIndex) = EmptySlot;
    RefreshAll();
    Log::Info("[HotbarController] 已清空槽位 {0}", slotIndex);
}

void HotbarController::SwapSlots(int from, int to) {
    if (!IsFixed() || from == to || from < 0 || to < 0) return;
    // Grown once for both before any reference is taken, since growing the list between the two
    // could leave the first one dangling.
    ExtendTo(std::max(from, to));
    std::swap(fixedAssetIds[from], fixedAssetIds[to]);
    RefreshAll();
    Log::Info("[HotbarController] 已交换槽位 {0} ↔ {1}", from, to);
}

}  // namespace afterhours
