#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace afterhours {

class ItemBase;
class ItemSlotUI;

// The one drag of an item that can be under way, and the picture that follows the pointer meanwhile. A service.
struct ItemDrag {
    void Begin(ItemSlotUI& slot, ItemBase& stack);
    void MoveTo(Vec2 screenPosition, bool overValidTarget) const;
    void Cancel();

    Ref<ItemBase> item;
    Ref<ItemSlotUI> source;
    Ref<SceneObject> proxy;
};

}  // namespace afterhours
