/*
 * Shows the bag one page at a time and handles clicks on its cells. The cells are made once and
 * then bound to other stacks as the page or the bag changes, so a cell is a place on the page and
 * not an item. RebuildGrid does the binding, the page controls and the selection, in that order. A
 * click selects the cell and fills the detail panel, and a double click also offers the item to
 * the hotbar.
 */
#include "game/items/InventoryUIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Label.h"
#include "game/items/HotbarController.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDetailPanel.h"
#include "game/items/ItemSlotUI.h"

namespace afterhours {

int InventoryUIManager::GetMaxPage() const {
    const int stacks = InventoryManager::Instance ? InventoryManager::Instance->ItemCount() : 0;
    // Rounds up: at 12 per page, 31 stacks give (31 + 11) / 12 = 3 pages. An empty bag still has
    // one page.
    return std::max(1, (stacks + itemsPerPage - 1) / itemsPerPage);
}

void InventoryUIManager::ChangePage(int direction) {
    const int target = currentPage + direction;
    if (target < 0 || target >= GetMaxPage()) return;
    currentPage = target;
    // The selected cell would otherwise stay selected and show a stack of the new page.
    Select(nullptr);
    RebuildGrid();
}

void InventoryUIManager::RebuildGrid() {
    if (!InventoryManager::Instance) return;
    CreateMissingSlots();
    for (int index = 0; index < std::ssize(slots); ++index) {
        ItemBase* stack = StackAt(index);
        slots[index]->Bind(stack);
        SetActive(slots[index], stack != nullptr);
    }
    // Pages count from 0 inside and from 1 on screen.
    SetText(pageText, Format("{0} / {1}", currentPage + 1, GetMaxPage()));
    SetInteractable(prevPageButton, currentPage > 0);
    SetInteractable(nextPageButton, currentPage < GetMaxPage() - 1);
    // The chosen slot may hold another stack by now, or none.
    Select(selectedSlot && selectedSlot->BoundItem() ? selectedSlot.Get() : nullptr);
}

void InventoryUIManager::CreateMissingSlots() {
    if (!slotPrefab) return Log::Warning("[InventoryUIManager] slotPrefab 未赋值！");
    // Makes only what is lacking, so later calls add nothing and no cell is subscribed twice.
    while (std::ssize(slots) < itemsPerPage) {
        ItemSlotUI* slot = Instantiate(slotPrefab, gridContainer);
        slot->Owner().SetName(Format("Slot_{0}", slots.size()));
        slot->context = ItemSlotUI::SlotContext::Inventory;
        slot->hotbarSlotIndex = -1;
        slot->OnSlotClicked.Subscribe(this, [this, slot](ItemBase*) { HandleSlotClicked(*slot); });
        slots.emplace_back(slot);
    }
}

ItemBase* InventoryUIManager::StackAt(int slotIndex) const {
    const auto& items = InventoryManager::Instance->Items();
    // At 12 per page, cell 3 of page index 2 shows stack 27. The index goes into Items and not
    // Stacks, so an emptied stack leaves a hidden cell and the others keep their places.
    const int index = slotIndex + itemsPerPage * currentPage;
    ItemBase* stack = index < std::ssize(items) ? items[index].Get() : nullptr;
    return stack && stack->quantity > 0 ? stack : nullptr;
}

void InventoryUIManager::HandleSlotClicked(ItemSlotUI& slot) {
    const double now = Time::PreciseNow(Clock::Real);
    // Worked out before the two fields are overwritten below. A third quick click counts as double
    // again, but the hotbar turns down a kind it already lists.
    const bool isDoubleClick = lastClickedSlot == &slot && now - lastClickTime <= doubleClickInterval;
    lastClickedSlot = &slot;
    lastClickTime = now;
    Select(&slot);
    ItemBase* stack = slot.BoundItem();
    if (!stack) return;
    stack->PlayClickSound();
    if (isDoubleClick) PutOnHotbar(*stack);
}

void InventoryUIManager::Select(ItemSlotUI* slot) {
    // Deselecting comes first, so choosing the same cell again leaves it selected.
    if (selectedSlot) selectedSlot->SetSelected(false);
    selectedSlot = slot;
    if (slot) slot->SetSelected(true);
    if (detailPanel) detailPanel->Show(slot ? slot->BoundItem() : nullptr);
}

void InventoryUIManager::PutOnHotbar(const ItemBase& item) {
    if (!hotbarController) return Log::Warning("[InventoryUIManager] HotbarController 未赋值，无法快捷放入物品栏。");
    hotbarController->QuickAddOrReplaceFirst(&item);
}

}  // namespace afterhours
