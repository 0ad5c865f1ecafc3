/*
 * Answers questions about what the bag holds, without changing it. Most queries pass a filter to
 * Where, which picks from the snapshot made by Stacks; counts then add up quantities, and finds
 * return the stacks themselves. Since Stacks leaves out empty ones, a stack at quantity 0 is not
 * found even while it still takes up a place in the bag.
 */
#include "game/items/InventoryManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace afterhours {
namespace {

// Values are per unit, so a stack of 3 that restores 2 each adds 6.
float TotalValue(const std::vector<ItemBase*>& stacks, float (ItemBase::*valueOfAUnit)() const) {
    float total = 0;
    for (const ItemBase* stack : stacks) total += (stack->*valueOfAUnit)() * static_cast<float>(stack->quantity);
    return total;
}

}  // namespace

InventoryManager::Filter InventoryManager::OfKind(int assetId) {
    return [assetId](const ItemBase& item) { return item.assetId == assetId; };
}

// The filter keeps a view and not a copy of the name, so it must not outlive the caller's text.
InventoryManager::Filter InventoryManager::Named(std::string_view name) {
    return [name](const ItemBase& item) {
        // A blank name matches nothing, or it would find items whose own name is blank. Otherwise
        // either the item's name or its object's name will do, in any case.
        return !IsBlank(name) &&
               (EqualsIgnoringCase(item.itemName, name) || EqualsIgnoringCase(item.ObjectName(), name));
    };
}

std::vector<ItemBase*> InventoryManager::Stacks() const {
    // A separate list, so a caller can add or remove stacks in the bag while walking it. The
    // pointers in it do not keep the stacks alive.
    std::vector<ItemBase*> stacks(items.begin(), items.end());
    std::erase_if(stacks, [](const ItemBase* item) { return !item || item->quantity <= 0; });
    return stacks;
}

std::vector<ItemBase*> InventoryManager::Where(const Filter& filter) const {
    std::vector<ItemBase*> stacks = Stacks();
    // Nulls are gone by now, so the filter can take a reference.
    std::erase_if(stacks, [&](const ItemBase* item) { return !filter(*item); });
    return stacks;
}

int InventoryManager::Count(const Filter& filter) const {
    int units = 0;
    for (const ItemBase* stack : Where(filter)) units += stack->quantity;
    return units;
}

// Looks at the bag's own list, so an emptied stack still counts as held. The null check keeps a
// null pointer from matching a reference whose stack is gone.
bool InventoryManager::Holds(const ItemBase* item) const {
    return item && std::ranges::count(items, item, &Ref<ItemBase>::Get) > 0;
}

int InventoryManager::CountByAssetId(int assetId) const {
    return Count(OfKind(assetId));
}

int InventoryManager::CountByItemName(std::string_view name) const {
    return Count(Named(name));
}

// The earliest in slot order if the kind has several stacks.
ItemBase* InventoryManager::FindByAssetId(int assetId) const {
    const std::vector<ItemBase*> stacks = FindAllByAssetId(assetId);
    return stacks.empty() ? nullptr : stacks.front();
}

std::vector<ItemBase*> InventoryManager::FindAllByAssetId(int assetId) const {
    return Where(OfKind(assetId));
}

std::vector<ItemBase*> InventoryManager::FindByRarity(ItemRarity rarity) const {
    return Where([rarity](const ItemBase& item) { return item.rarity == rarity; });
}

float InventoryManager::GetTotalHungerValue() const {
    return TotalValue(Stacks(), &ItemBase::GetTotalPositiveHungerRestore);
}

float InventoryManager::GetTotalThirstValue() const {
    return TotalValue(Stacks(), &ItemBase::GetTotalPositiveThirstRestore);
}

void InventoryManager::DebugShowContents() const {
    // The count in the heading includes empty stacks, the lines below it do not.
    std::string text =
        Format("=== 背包内容 ===\n💰 金钱: {0:0.##}\n物品 ({1}/{2}):\n", Money(), ItemCount(), maxItemSlots);
    for (const ItemBase* stack : Stacks()) text += Format("  {0}\n", stack->ToString());
    Log::Info(text);
}

}  // namespace afterhours
