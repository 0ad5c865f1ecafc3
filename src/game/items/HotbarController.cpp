/*
 * Builds the hotbar's slots, keeps them in step with the bag and handles selection by click or
 * number key. OnCreated prepares the list of kinds, and the first frame builds the slots,
 * subscribes to the bag and fills free slots. From then on a change in the bag leads to
 * RefreshAll, which reads each slot's item through GetItemAtSlot and binds it. The selection is
 * kept as an index, so the selected item is looked up anew whenever it is asked for.
 */
#include "game/items/HotbarController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Asset.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemSlotUI.h"

namespace afterhours {
namespace {

constexpr int NumberKeyCount = 9;
constexpr auto DefaultSlotTemplate = "inventory/hotbar-slot";

// Slot 0 is key 1 and slot 8 is key 9. This relies on the digit keys having consecutive values.
Key NumberKeyOf(int slotIndex) {
    return static_cast<Key>(static_cast<int>(Key::Digit1) + slotIndex);
}

}  // namespace

void HotbarController::Describe(Fields& fields) {
    fields("mode", mode)("fixedAssetIds", fixedAssetIds)("maxDynamicSlots", maxDynamicSlots);
    fields("autoAssignNewItemsToEmptySlot", autoAssignNewItemsToEmptySlot);
    fields("slotContainer", slotContainer)("slotPrefab", slotPrefab);
    layout.Describe(fields);
}

void HotbarController::OnCreated() {
    // Not left to the first frame: a hidden hotbar has none, and the bag can fill its slots all the same.
    if (fixedAssetIds.empty()) fixedAssetIds.assign(DefaultFixedSlotCount, EmptySlot);
}

// The slots come first, because both filling and refreshing go by their number. The last refresh
// shows what FillFromInventory wrote, and clears the selection if there is no inventory.
void HotbarController::OnFirstFrame() {
    BuildSlots();
    if (InventoryManager* inventory = InventoryManager::Instance) {
        inventory->OnInventoryChanged.Subscribe(this, &HotbarController::RefreshAll);
        inventory->OnItemAdded.Subscribe(this, &HotbarController::AutoAssign);
        FillFromInventory();
    }
    RefreshAll();
}

void HotbarController::OnUpdate() {
    for (int index = 0; index < std::min(SlotCount(), NumberKeyCount); ++index) {
        // One key is handled per frame; if several are pressed at once, the lowest slot wins.
        if (Input::WasPressed(NumberKeyOf(index))) return SelectSlot(index);
    }
}

void HotbarController::BuildSlots() {
    ClearSlots();
    if (!slotContainer) return Log::Warning("[HotbarController] slotContainer 为空，无法创建物品栏格子。");
    const int count = IsFixed() ? static_cast<int>(fixedAssetIds.size()) : maxDynamicSlots;
    while (SlotCount() < count) AddSlot();
    ApplyPlatformLayoutSettings();
}

// Forgets the selection without raising OnItemSelected. The references go before the objects they
// point to are destroyed.
void HotbarController::ClearSlots() {
    slots.clear();
    selectedIndex = -1;
    if (slotContainer) slotContainer->DestroyChildren();
}

void HotbarController::AddSlot() {
    const int index = SlotCount();
    SceneObject* object =
        Instantiate(slotPrefab ? slotPrefab.Get() : Assets::FindTemplate(DefaultSlotTemplate), slotContainer);
    object->SetName(Format("Slot_{0}", index));
    ItemSlotUI& slot = object->GetOrAdd<ItemSlotUI>();
    slot.context = ItemSlotUI::SlotContext::Hotbar;
    slot.hotbarSlotIndex = index;
    // The index is captured by value and must match the slot's place in the list, which holds
    // because slots are added at the end and removed all together.
    slot.OnSlotClicked.Subscribe(this, [this, index](ItemBase*) { SelectSlot(index); });
    slot.SetSelected(false);
    slots.emplace_back(&slot);
}

void HotbarController::ApplyPlatformLayoutSettings() {
    if (slotContainer) layout.ApplyTo(*slotContainer);
}

void HotbarController::RefreshAll() {
    if (!InventoryManager::Instance) return ClearSelection(false);
    for (int index = 0; index < SlotCount(); ++index) RefreshSlot(index);
    // The selected stack may have run out, in which case listeners are told that nothing is
    // selected.
    if (selectedIndex >= 0 && !GetSelectedItem()) ClearSelection(true);
}

void HotbarController::RefreshSlot(int index) {
    ItemSlotUI& slot = *slots[index];
    ItemBase* item = GetItemAtSlot(index);
    // In the fixed mode a slot without an item still shows as a vacant place, unless it is hidden.
    // In the dynamic mode it disappears.
    const bool vacant = !item && IsFixed() && KindAt(index) != HiddenSlot;
    if (vacant) {
        // Here a kind that has run out loses its slot. When it is found again it counts as new and
        // may land elsewhere.
        KindAt(index) = EmptySlot;
        slot.ShowVacant();
    } else {
        slot.Bind(item);
    }
    SetActive(slot, item || vacant);
}

ItemSlotUI* HotbarController::GetSlot(int index) const {
    return index >= 0 && index < SlotCount() ? slots[index].Get() : nullptr;
}

// An index without a built slot gives none, and so does -1, which is why GetSelectedItem needs no
// check of its own.
ItemBase* HotbarController::GetItemAtSlot(int index) const {
    const InventoryManager* inventory = InventoryManager::Instance;
    if (!inventory || !GetSlot(index)) return nullptr;
    if (IsFixed()) return fixedAssetIds[index] > 0 ? inventory->FindByAssetId(fixedAssetIds[index]) : nullptr;
    const std::vector<ItemBase*> stacks = inventory->Stacks();
    return index < std::ssize(stacks) ? stacks[index] : nullptr;
}

void HotbarController::SelectSlot(int index) {
    ItemBase* item = GetItemAtSlot(index);
    if (!item || index == selectedIndex) return ClearSelection(true);
    // Silent, so that moving from one slot to another raises a single event, with the new item,
    // and not a null one before it.
    ClearSelection(false);
    selectedIndex = index;
    slots[index]->SetSelected(true);
    OnItemSelected.Raise(item);
}

void HotbarController::ClearSelection(bool notify) {
    if (ItemSlotUI* slot = GetSlot(selectedIndex)) slot->SetSelected(false);
    selectedIndex = -1;
    if (notify) OnItemSelected.Raise(nullptr);
}

}  // namespace afterhours
