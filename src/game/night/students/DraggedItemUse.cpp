/*
 * Applies the item being dragged to a target, provided that it comes from the hotbar and its own
 * check agrees; each refusal returns null before Apply is reached.
 */
#include "game/night/students/DraggedItemUse.h"

#include "engine/core/Log.h"
#include "game/items/IItemApplyTarget.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSlotUI.h"

namespace afterhours {

ItemBase* UseDraggedItem(IItemApplyTarget& target, std::string_view logTag) {
    ItemBase* item = ItemSlotUI::CurrentDragItem();
    const ItemSlotUI* source = ItemSlotUI::CurrentDragSource();
    if (!item || !source) return nullptr;
    if (source->context != ItemSlotUI::SlotContext::Hotbar) {
        Log::Info("[{0}] 拒绝来自背包的直接使用", logTag);
        return nullptr;
    }
    if (const UseVerdict verdict = item->CanApply(&target); !verdict) {
        Log::Warning("[{0}] 无法使用 {1}: {2}", logTag, item->itemName, verdict.reason);
        return nullptr;
    }
    item->Apply(&target);
    // Reads the item after its use, which relies on it outlasting Apply.
    Log::Info("[{0}] {1} 接收了 {2}", logTag, target.TargetName(), item->itemName);
    return item;
}

}  // namespace afterhours
