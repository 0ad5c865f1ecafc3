/*
 * Keeps which item sits in which slot and works out what the carried items add to a mission. The
 * slot list reaches only as far as the last filled slot, and whatever lies beyond it reads as
 * empty. Slot count, bonuses and finds are computed from the items' effects at each call, with
 * nothing cached. Since items can open slots, taking one out may leave others in slots that no
 * longer exist, and EmptyClosedSlots has to be called to drop them.
 */
#include "game/missions/FieldMissionLoadout.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/items/effects/FieldMissionAbilityEffect.h"
#include "game/items/effects/FieldMissionLootEffect.h"
#include "game/items/effects/FieldMissionSlotEffect.h"
#include "game/items/effects/FieldMissionSpecificLootEffect.h"
#include "game/items/effects/FieldMissionSuccessChanceEffect.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

namespace {

// Gathers the effects item by item in slot order and keeps duplicates, so two items with the same
// kind of effect both count.
template <class Effect>
std::vector<Effect*> EffectsOf(const FieldMissionLoadout& loadout) {
    std::vector<Effect*> effects;
    for (const ItemBase* item : loadout.CarriedItems()) {
        std::ranges::copy(item->EnabledEffects<Effect>(), std::back_inserter(effects));
    }
    return effects;
}

// Number follows the type of the summed field, so fractions are not cut off. With no such effect
// the sum is 0.
template <class Effect, class Number>
Number Sum(const FieldMissionLoadout& loadout, Number Effect::*amount) {
    Number sum = 0;
    for (const Effect* effect : EffectsOf<Effect>(loadout)) sum += effect->*amount;
    return sum;
}

}  // namespace

FieldMissionLoadout::FieldMissionLoadout(InteractableStudent* student) : student(student) {}

// Positions in the result are not slot numbers: with slots 0 and 2 filled, the item of slot 2 is
// at position 1.
std::vector<ItemBase*> FieldMissionLoadout::CarriedItems() const {
    std::vector<ItemBase*> items(equippedItems.begin(), equippedItems.end());
    std::erase(items, nullptr);
    return items;
}

// Negative amounts count as 0, so there is always at least the base slot. A student with 1 extra
// slot and an item that opens 2 give 1 + 1 + 2 = 4.
int FieldMissionLoadout::TotalSlotCount() const {
    int count = BaseSlotCount + (student ? std::max(0, student->GetFieldExtraItemSlots()) : 0);
    for (const auto* effect : EffectsOf<FieldMissionSlotEffect>(*this)) count += std::max(0, effect->extraSlots);
    return count;
}

ItemBase* FieldMissionLoadout::GetSlot(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < std::ssize(equippedItems) ? equippedItems[slotIndex].Get() : nullptr;
}

// Goes by the slot count and not by the length of the list, because the empty slots at the end are
// not stored.
bool FieldMissionLoadout::HasEmptySlot() const {
    for (int slot = 0, count = TotalSlotCount(); slot < count; ++slot) {
        if (!GetSlot(slot)) return true;
    }
    return false;
}

// Compares asset ids, so separate stacks of one kind count together. A null item gives 0.
int FieldMissionLoadout::GetEquippedCount(const ItemBase* item, int ignoreSlotIndex) const {
    int count = 0;
    for (int slot = 0; item && slot < std::ssize(equippedItems); ++slot) {
        const ItemBase* other = GetSlot(slot);
        if (slot != ignoreSlotIndex && other && other->assetId == item->assetId) ++count;
    }
    return count;
}

// The slot being filled is left out of the count, so its own item can be set again. With 2 units
// in stock, one other slot of that kind passes (1 < 2) and two others do not (2 < 2). Null passes,
// which is how a slot is emptied.
bool FieldMissionLoadout::CanEquipItem(const ItemBase* item, int slotIndex) const {
    if (!item) return true;
    const InventoryManager* inventory = InventoryManager::Instance;
    return GetEquippedCount(item, slotIndex) < (inventory ? inventory->CountByAssetId(item->assetId) : item->quantity);
}

bool FieldMissionLoadout::TrySetSlot(int slotIndex, ItemBase* item) {
    // A negative index skips the stock test and gets its false from Place, without the warning
    // about quantity.
    if (slotIndex < 0 || CanEquipItem(item, slotIndex)) return Place(slotIndex, item);
    Log::Warning("[FieldMissionLoadout] {0} 数量不足。", item->itemName);
    return false;
}

// Slots in between are filled with null: slot 2 in an empty loadout makes three entries, and
// setting it to null again trims the list back to none. The index is not checked against
// TotalSlotCount.
bool FieldMissionLoadout::Place(int slotIndex, ItemBase* item) {
    if (slotIndex < 0) return false;
    if (slotIndex >= std::ssize(equippedItems)) equippedItems.resize(slotIndex + 1);
    equippedItems[slotIndex] = item;
    TrimTrailingNulls();
    return true;
}

// Suppose slot 0 held an item that opened one slot, and slot 2 holds another such item. With slot
// 0 emptied, 3 entries face 2 slots, so slot 2 falls out; that leaves 1 slot, so slot 1 falls out
// too. The items are only let go of, not destroyed.
void FieldMissionLoadout::EmptyClosedSlots() {
    // What falls out may itself have held slots open.
    while (std::ssize(equippedItems) > TotalSlotCount()) equippedItems.resize(TotalSlotCount());
    TrimTrailingNulls();
}

void FieldMissionLoadout::TrimTrailingNulls() {
    while (!equippedItems.empty() && !equippedItems.back()) equippedItems.pop_back();
}

int FieldMissionLoadout::GetTotalAbilityBonus() const {
    return Sum(*this, &FieldMissionAbilityEffect::abilityBonus);
}

int FieldMissionLoadout::GetTotalExtraLoot() const {
    return Sum(*this, &FieldMissionLootEffect::extraItemCount);
}

float FieldMissionLoadout::GetTotalSuccessChanceBonus() const {
    return Sum(*this, &FieldMissionSuccessChanceEffect::successChanceBonus);
}

std::vector<ItemBase*> FieldMissionLoadout::GetTriggeredSpecificLoots() const {
    std::vector<ItemBase*> finds;
    // Each effect rolls on its own, and each call rolls afresh and makes new stacks.
    for (const auto* effect : EffectsOf<FieldMissionSpecificLootEffect>(*this)) {
        if (effect->targetItemPrefab && Random::Value() <= effect->dropChance) {
            finds.push_back(&effect->targetItemPrefab->Clone(effect->dropAmount));
        }
    }
    return finds;
}

}  // namespace afterhours
