#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

// The objects of all graphics that catch the pointer at a screen position, topmost first.
std::vector<SceneObject*> HitTest(Vec2 position);
// May be none.
SceneObject* TopHit(Vec2 position);
// For the mouse, or the finger that moved last.
bool IsPointerOverUi();

// The object, or its nearest ancestor, that has an enabled handler of one of these kinds; may be none.
template <class... Handlers>
SceneObject* ReceiverOf(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (!component->IsActiveAndEnabled() || component->IsDying()) continue;
            if ((dynamic_cast<Handlers*>(component.get()) || ...)) return object;
        }
    }
    return nullptr;
}

}  // namespace afterhours
