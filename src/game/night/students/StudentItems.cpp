// A student as someone on whom items are used.

#include "game/items/CharacterStats.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSlotUI.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

CharacterStats* InteractableStudent::Stats() const {
    return Get<CharacterStats>();
}

float InteractableStudent::Affection() const {
    const CharacterStats* stats = Stats();
    return stats ? stats->Affection() : 0;
}

void InteractableStudent::OnDrop(const PointerEvent& /*event*/) {
    ItemBase* item = ItemSlotUI::CurrentDragItem();
    const ItemSlotUI* source = ItemSlotUI::CurrentDragSource();
    if (!item || !source) return;
    if (source->context != ItemSlotUI::SlotContext::Hotbar) return Log::Info("[Student] 拒绝来自背包的直接使用");

    const std::string name = item->itemName;
    const UseVerdict verdict = item->CanApply(this);
    if (!verdict) return Log::Warning("[Student] 无法使用 {0}: {1}", name, verdict.reason);
    item->Apply(this);
    Log::Info("[Student] {0} 接收了 {1}", ObjectName(), name);
}

void InteractableStudent::OnItemApplied(ItemBase& item) {
    RecordAppliedItem(item.assetId);
    OnItemAppliedByItem(item);
}

}  // namespace afterhours
