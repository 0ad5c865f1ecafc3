#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace afterhours {

class InteractableStudent;
class ItemBase;

// What one student takes on a field mission, an item to a slot. While the player chooses, the items are the inventory's
// own stacks; on the mission they are clones of one unit.
class FieldMissionLoadout {
public:
    static constexpr int BaseSlotCount = 1;

    explicit FieldMissionLoadout(InteractableStudent* student = nullptr);

    InteractableStudent* Student() const { return student; }
    // By slot. An entry may be empty, but never the last.
    const std::vector<Ref<ItemBase>>& EquippedItems() const { return equippedItems; }
    // The same without the empty entries.
    std::vector<ItemBase*> CarriedItems() const;

    // The student's effects and the carried items may add to it.
    int TotalSlotCount() const;
    ItemBase* GetSlot(int slotIndex) const;
    bool HasEmptySlot() const;

    int GetEquippedCount(const ItemBase* item, int ignoreSlotIndex) const;
    // One kind fills as many slots as the inventory has units of it.
    bool CanEquipItem(const ItemBase* item, int slotIndex) const;
    bool TrySetSlot(int slotIndex, ItemBase* item);
    // Without asking the inventory: for a unit that has already left it. False for a negative index.
    bool Place(int slotIndex, ItemBase* item);
    // For when an item that opened slots has been taken out.
    void EmptyClosedSlots();
    void Clear() { equippedItems.clear(); }

    int GetTotalAbilityBonus() const;
    int GetTotalExtraLoot() const;
    float GetTotalSuccessChanceBonus() const;
    // Rolls the items' own finds. The caller owns the new stacks.
    std::vector<ItemBase*> GetTriggeredSpecificLoots() const;

private:
    void TrimTrailingNulls();

    Ref<InteractableStudent> student;
    std::vector<Ref<ItemBase>> equippedItems;
};

}  // namespace afterhours
