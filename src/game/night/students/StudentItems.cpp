// A student as someone on whom items are used.

#include "game/items/CharacterStats.h"
#include "game/items/ItemBase.h"
#include "game/night/students/DraggedItemUse.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

// Looked up on each call. Affection and the save code handle a null result.
CharacterStats* InteractableStudent::Stats() const {
    return Get<CharacterStats>();
}

float InteractableStudent::Affection() const {
    const CharacterStats* stats = Stats();
    return stats ? stats->Affection() : 0;
}

// Counts by assetId, so another object with the same id finds the same history. Null counts as 0.
int InteractableStudent::GetAppliedItemCount(const ItemBase* kind) const {
    return kind ? GetAppliedItemCount(kind->assetId) : 0;
}

void InteractableStudent::OnDrop(const PointerEvent& /*event*/) {
    UseDraggedItem(*this, "Student");
}

void InteractableStudent::OnItemApplied(ItemBase& item) {
    // Recorded before the hook, so an override that asks for the count gets this use included.
    RecordAppliedItem(item.assetId);
    OnItemAppliedByItem(item);
}

}  // namespace afterhours
