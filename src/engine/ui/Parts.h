#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class Canvas;
class CanvasGroup;
class ClipRect;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Selectable;
class SizeFitter;

// The screen components of one object, so that walks of the tree need not search its component list. Each enters
// itself here on coming to life and leaves when it is destroyed.
struct Parts {
    // They come to life before the game's components, which can then measure and lay out in their own first hooks.
    static constexpr int ExecutionOrder = -500;

    static const Parts& Of(const SceneObject& object);

    static Parts& Edit(const Component& component);

    template <class T>
    static void Leave(T* Parts::*slot, const T& component) {
        if (Edit(component).*slot == &component) Edit(component).*slot = nullptr;
        DropIfEmpty(component);
    }
    static void DropIfEmpty(const Component& component);

    bool operator==(const Parts&) const = default;

    std::vector<Graphic*> graphics;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    ClipRect* clip = nullptr;
    Selectable* selectable = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    SizeFitter* fitter = nullptr;
};

// The component if it is there and at work, else none.
template <class T>
T* Working(T* component) {
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

}  // namespace afterhours
