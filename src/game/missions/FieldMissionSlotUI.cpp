/*
 * Shows one slot of a shared loadout and steps its item on at a click. The widget holds no item of
 * its own: it reads the slot from the loadout, so several slots editing one loadout see each
 * other's choices. A click first drops an item that no longer fits, then works out the next one,
 * stores it, redraws and tells the listener.
 */
#include "game/missions/FieldMissionSlotUI.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "game/items/ItemBase.h"

namespace afterhours {
namespace {

// -1 if the kind is not among them.
int FindAvailableItemIndex(const std::vector<ItemBase*>& available, int assetId) {
    const auto found = std::ranges::find(available, assetId, &ItemBase::assetId);
    return found == available.end() ? -1 : static_cast<int>(found - available.begin());
}

}  // namespace

void FieldMissionSlotUI::Describe(Fields& fields) {
    fields("iconImage", iconImage)("itemNameText", itemNameText);
    fields("emptySlotOverlay", emptySlotOverlay)("slotButton", slotButton);
}

void FieldMissionSlotUI::OnCreated() {
    WhenClicked(slotButton, this, &FieldMissionSlotUI::OnSlotClicked);
}

void FieldMissionSlotUI::Setup(int index, std::shared_ptr<FieldMissionLoadout> edited,
                               const std::vector<ItemBase*>& items) {
    slotIndex = index;
    loadout = std::move(edited);
    sourceItems.assign(items.begin(), items.end());
    ForceRefresh();
}

void FieldMissionSlotUI::ForceRefresh() {
    ValidateCurrentItem();
    RefreshDisplay();
}

void FieldMissionSlotUI::OnSlotClicked() {
    if (!loadout) return;
    // Checked before stepping, so that the step starts from what the slot may still hold.
    ForceRefresh();
    ItemBase* next = NextItem();
    if (!next && !CurrentItem()) return Log::Info("[FieldMissionSlot] 当前没有数量足够的可携带物品。");
    // The result is not needed: the redraw reads the slot back and shows what the loadout really
    // holds.
    loadout->TrySetSlot(slotIndex, next);
    RefreshDisplay();
    // Comes last because the listener may rebuild the slots and destroy this widget.
    Notify(OnSlotChanged);
}

void FieldMissionSlotUI::ValidateCurrentItem() {
    const ItemBase* item = CurrentItem();
    // A non-null item also proves that the loadout is set. The log below counts slots from 1, so
    // index 0 is reported as 1.
    if (!item || loadout->CanEquipItem(item, slotIndex)) return;
    Log::Warning("[FieldMissionSlot] {0} 的背包数量不足，已从第 {1} 个栏位移除。", item->itemName, slotIndex + 1);
    loadout->TrySetSlot(slotIndex, nullptr);
}

std::vector<ItemBase*> FieldMissionSlotUI::AvailableItems() const {
    std::vector<ItemBase*> available;
    for (ItemBase* stack : sourceItems) {
        if (!stack || !loadout->CanEquipItem(stack, slotIndex)) continue;
        if (FindAvailableItemIndex(available, stack->assetId) < 0) available.push_back(stack);
    }
    return available;
}

// With kinds A and B a slot goes empty, A, B, empty. Null also comes back when the current kind is
// no longer available, which empties the slot.
ItemBase* FieldMissionSlotUI::NextItem() const {
    const std::vector<ItemBase*> available = AvailableItems();
    const ItemBase* current = CurrentItem();
    if (!current) return available.empty() ? nullptr : available.front();
    const int index = FindAvailableItemIndex(available, current->assetId);
    return index >= 0 && index + 1 < std::ssize(available) ? available[index + 1] : nullptr;
}

void FieldMissionSlotUI::RefreshDisplay() {
    const ItemBase* item = CurrentItem();
    if (iconImage) {
        iconImage->picture = item ? item->icon : nullptr;
        iconImage->SetEnabled(item != nullptr);
    }
    SetText(itemNameText, item ? item->itemName : "空");
    SetActive(emptySlotOverlay, !item);
}

}  // namespace afterhours
