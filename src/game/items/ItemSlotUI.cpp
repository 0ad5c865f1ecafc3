/*
 * Draws one stack into an icon, a number and a highlight, and turns pointer events into the shared
 * drag. A drag begins on a slot with a positive stack and follows the pointer; on a drop, the
 * receiving slot asks the HotbarController to assign, swap or clear. The drag lives in the
 * ItemDrag service, so source, receiver and outside callers see the same one. The slot does not
 * watch its stack: a changed quantity shows after Refresh.
 */
#include "game/items/ItemSlotUI.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/HotbarController.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDrag.h"

namespace afterhours {
namespace {

constexpr Color VacantColor{0.2f, 0.2f, 0.25f, 0.4f};

ItemDrag& Drag() {
    return Service<ItemDrag>();
}

template <class Part>
void FindIfMissing(Ref<Part>& part, const SceneObject* holder) {
    // A part that is already set is kept. One that cannot be found stays empty, which is why later
    // code tests the icon and the highlight before using them.
    if (!part && holder) part = holder->Get<Part>();
}

}  // namespace

void ItemSlotUI::Describe(Fields& fields) {
    fields("iconImage", iconImage)("quantityText", quantityText)("slotButton", slotButton);
    fields("highlightBorder", highlightBorder)("context", context)("hotbarSlotIndex", hotbarSlotIndex);
}

void ItemSlotUI::OnCreated() {
    // The parts come first, because the click is hooked to the button found here.
    FindMissingParts();
    WhenClicked(slotButton, this, [this] { HandleClick(); });
}

void ItemSlotUI::FindMissingParts() {
    FindIfMissing(iconImage, Owner().FindChild("Icon"));
    FindIfMissing(quantityText, Owner().FindChild("Quantity"));
    FindIfMissing(highlightBorder, Owner().FindChild("Highlight"));
    FindIfMissing(slotButton, &Owner());
}

void ItemSlotUI::Bind(ItemBase* stack) {
    item = stack;
    Refresh();
}

void ItemSlotUI::Refresh() {
    // Bind with null ends up here, so binding nothing empties the slot and ends a drag that began
    // on it.
    if (!item) return Clear();
    // The icon also serves as the shown flag: a stack without one hides the image.
    ShowIcon(item->icon, item->customMaterial, Color::White, item->icon);
    SetText(quantityText, std::to_string(std::max(0, item->quantity)));
}

void ItemSlotUI::Clear() {
    // Otherwise a drag from here would go on with a stack that the slot no longer shows.
    CancelOwnDrag();
    item = nullptr;
    ShowIcon(nullptr, nullptr, Color::White, false);
    SetText(quantityText, "");
}

void ItemSlotUI::ShowVacant() {
    Clear();
    SetSelected(false);
    // This has to follow Clear, which hides the icon image.
    ShowIcon(nullptr, nullptr, VacantColor, true);
}

void ItemSlotUI::ShowIcon(Picture* picture, Material* material, Color color, bool shown) {
    if (!iconImage) return;
    iconImage->picture = picture;
    iconImage->material = material;
    iconImage->color = color;
    iconImage->SetEnabled(shown);
}

void ItemSlotUI::SetSelected(bool selected) {
    if (highlightBorder) highlightBorder->SetEnabled(selected);
}

ItemBase* ItemSlotUI::CurrentDragItem() {
    return Drag().item;
}

ItemSlotUI* ItemSlotUI::CurrentDragSource() {
    return Drag().source;
}

SceneObject* ItemSlotUI::CurrentDragProxy() {
    return Drag().proxy;
}

void ItemSlotUI::CancelCurrentDrag() {
    Drag().Cancel();
}

void ItemSlotUI::CancelCurrentDragIfItem(const ItemBase* item) {
    // Without a drag the current item is null as well, so a null argument would otherwise count as
    // a match.
    if (item && CurrentDragItem() == item) CancelCurrentDrag();
}

void ItemSlotUI::CancelOwnDrag() const {
    // Only the source may end the drag here; another slot that is cleared or disabled leaves it
    // running.
    if (CurrentDragSource() == this) CancelCurrentDrag();
}

void ItemSlotUI::OnBeginDrag(const PointerEvent& event) {
    if (!item || item->quantity <= 0) return;
    Drag().Begin(*this, *item);
    Drag().MoveTo(event.position, false);
}

void ItemSlotUI::OnDrag(const PointerEvent& event) {
    if (CurrentDragSource() == this) Drag().MoveTo(event.position, IsValidDropTarget(event.hit));
}

bool ItemSlotUI::IsValidDropTarget(const SceneObject* hit) const {
    if (!hit) return false;
    const auto* slot = hit->GetInParents<ItemSlotUI>();
    // This runs on the source slot, so context tells where the drag began. From the bag only a
    // hotbar slot will do; from the hotbar any slot or apply target will.
    if (context == SlotContext::Inventory) return slot && slot->context == SlotContext::Hotbar;
    return slot || hit->GetInParents<IItemApplyTarget>();
}

void ItemSlotUI::OnDrop(const PointerEvent& event) {
    const ItemSlotUI* source = CurrentDragSource();
    // Another finger's drag of something else may end here while an item is in the air.
    if (!IsDragging() || !source || event.dragged != &source->Owner()) return;
    // Here context is that of the receiving slot.
    if (context == SlotContext::Inventory) return DropOnGrid(*source);
    DropOnHotbar(*source, *CurrentDragItem());
}

void ItemSlotUI::DropOnGrid(const ItemSlotUI& source) const {
    // The controller is sought above the source, since this slot is in the bag. A drop from bag to
    // bag changes nothing.
    auto* hotbar = source.Owner().GetInParents<HotbarController>();
    if (source.context != SlotContext::Hotbar || !hotbar) return;
    hotbar->ClearSlot(source.hotbarSlotIndex);
    Log::Info("[ItemSlotUI] 从物品栏移除槽位 {0}", source.hotbarSlotIndex);
}

void ItemSlotUI::DropOnHotbar(const ItemSlotUI& source, const ItemBase& dragged) const {
    auto* hotbar = Owner().GetInParents<HotbarController>();
    // An index of -1, the default, marks a slot without a place in the hotbar.
    if (!hotbar || hotbarSlotIndex < 0) return;
    if (source.context == SlotContext::Inventory) {
        // The hotbar is given the asset's id, not the dragged stack.
        hotbar->AssignItemToSlot(hotbarSlotIndex, dragged.assetId);
        Log::Info("[ItemSlotUI] 将 {0} 指派到物品栏槽位 {1}", dragged.itemName, hotbarSlotIndex);
    } else {
        hotbar->SwapSlots(source.hotbarSlotIndex, hotbarSlotIndex);
        Log::Info("[ItemSlotUI] 交换物品栏槽位 {0} ↔ {1}", source.hotbarSlotIndex, hotbarSlotIndex);
    }
}

}  // namespace afterhours
