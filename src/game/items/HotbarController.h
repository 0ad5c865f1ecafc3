#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/items/HotbarLayout.h"

namespace afterhours {

class ItemBase;
class ItemSlotUI;

// The row of quick-use slots under every game scene. A slot is bound to a kind of item, not to a stack, and comes free
// when that kind runs out; in the Dynamic mode the slots simply show the first stacks of the bag.
class HotbarController final : public Component {
public:
    enum class HotbarMode { FixedResources, Dynamic };

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    int SelectedIndex() const { return selectedIndex; }
    ItemBase* GetSelectedItem() const { return GetItemAtSlot(selectedIndex); }
    ItemBase* GetItemAtSlot(int index) const;
    ItemSlotUI* GetSlot(int index) const;
    // Choosing an empty slot, or the selected one again, clears the selection.
    void SelectSlot(int index);
    void ClearSelection(bool notify);

    bool QuickAddOrReplaceFirst(const ItemBase* item);
    void AssignItemToSlot(int slotIndex, int assetId);
    void SwapSlots(int from, int to);
    void ClearSlot(int slotIndex);

    void RefreshAll();
    void BuildSlots();
    void ForceApplyPlatformLayoutSettings() { ApplyPlatformLayoutSettings(); }
    Vec2 GetActiveSlotSize() const { return layout.androidSlotSize; }
    float GetActiveSlotSpacing() const { return layout.androidSlotSpacing; }

    Event<ItemBase*> OnItemSelected;  // With none when the selection is cleared.

private:
    // What fixedAssetIds holds besides kinds.
    static constexpr int EmptySlot = -1;
    static constexpr int HiddenSlot = 0;
    static constexpr int DefaultFixedSlotCount = 6;

    bool IsFixed() const { return mode == HotbarMode::FixedResources; }
    int SlotCount() const { return static_cast<int>(slots.size()); }
    void ClearSlots();
    void AddSlot();
    void ApplyPlatformLayoutSettings();
    void RefreshSlot(int index);

    // Both add empty slots to the list as far as needed.
    void ExtendTo(int index);
    int& KindAt(int index);
    bool IsListed(int assetId) const;
    bool IsHotbarSlotEmptyOrStale(int index) const;
    int FindFirstEmptyFixedSlotIndex() const;
    // -1 if the item is not to be placed, or there is no room.
    int FindSlotForNewKind(const ItemBase& item) const;
    void AutoAssign(ItemBase* item);
    void FillFromInventory();

    HotbarMode mode = HotbarMode::FixedResources;
    std::vector<int> fixedAssetIds;
    bool autoAssignNewItemsToEmptySlot = true;
    int maxDynamicSlots = 6;
    Ref<SceneObject> slotContainer;
    Template slotPrefab;
    HotbarLayout layout;

    std::vector<Ref<ItemSlotUI>> slots;
    int selectedIndex = -1;
};

}  // namespace afterhours
