/*
 * Keeps a list of the live canvases, sorts those that are to be drawn by themselves, and draws the
 * graphics of each. A canvas joins the list in OnCreated and leaves it in OnDestroyed, so the
 * list's bare pointers last no longer than what they point to. The outermost canvas above a
 * canvas, or itself if there is none, decides whether it lies in the world or on the screen, and
 * so its order and its view.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace afterhours {
namespace {

struct LiveCanvases {
    std::vector<const Canvas*> all;
};

}  // namespace

// Each order is found once: it climbs to the outermost canvas, which a sort would do at every comparison.
std::vector<const Canvas*> Canvas::BackToFront() {
    std::vector<std::pair<DrawOrder, const Canvas*>> shown;
    for (const Canvas* canvas : Service<LiveCanvases>().all) {
        if (Working(canvas) && canvas->SortsOnItsOwn()) shown.emplace_back(canvas->Order(), canvas);
    }
    // Stable, so canvases of equal order stay in the order in which they were created.
    std::ranges::stable_sort(shown, {}, &std::pair<DrawOrder, const Canvas*>::first);
    std::vector<const Canvas*> sorted;
    sorted.reserve(shown.size());
    for (const auto& [order, canvas] : shown) sorted.push_back(canvas);
    return sorted;
}

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder)("overrideSorting", overrideSorting);
    fields("worldSpace", worldSpace)("sortingLayer", sortingLayer);
}

void Canvas::OnCreated() {
    Drawable::OnCreated();
    Parts::Edit(*this).canvas = this;
    Service<LiveCanvases>().all.push_back(this);
    // Only an outermost screen canvas is stretched over the screen; a nested or world canvas keeps
    // its own transform.
    if (worldSpace || &Root() != this) return;
    Transform& transform = GetTransform();
    transform.anchorMin = transform.anchorMax = transform.pivot = {0.5f, 0.5f};
    transform.sizeDelta = ScreenSize;
    transform.SetPosition(ScreenSize / 2);
}

void Canvas::OnDestroyed() {
    Drawable::OnDestroyed();
    Parts::Leave(&Parts::canvas, *this);
    std::erase(Service<LiveCanvases>().all, this);
}

DrawOrder Canvas::Order() const {
    const Canvas& root = Root();
    // The layer comes from the root but the order from this canvas; on the screen, sortingLayer
    // has no effect.
    if (root.worldSpace) return {Space::World, root.sortingLayer, sortingOrder};
    return {Space::Screen, 0, sortingOrder};
}

void Canvas::Draw(DrawList& list) const {
    if (!SortsOnItsOwn()) return;
    WalkCanvas(*this, Sense::Sight, [&](Graphic& graphic, const Placement& placement) {
        // The clip is popped after each graphic, so that it does not carry over to the next.
        if (placement.clip) list.PushClip(*placement.clip);
        graphic.Draw(list, placement.toWorld, placement.rect, placement.ColorOf(graphic));
        if (placement.clip) list.PopClip();
    });
}

Canvas& Canvas::Root() const {
    Canvas* root = RootCanvasOf(Owner().Parent());
    return root ? *root : const_cast<Canvas&>(*this);
}

Affine Canvas::View() const {
    return Root().worldSpace ? Camera::MainView() : Affine{};
}

Canvas* RootCanvasOf(ObjectOf object) {
    Canvas* outermost = nullptr;
    // The climb does not stop at the first canvas: a later find is further out and replaces it. A
    // null object gives null.
    for (const SceneObject* each = object; each; each = each->Parent()) {
        if (Canvas* canvas = Parts::Of(*each).canvas) outermost = canvas;
    }
    return outermost;
}

Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPosition) {
    const Canvas* canvas = RootCanvasOf(transform);
    // Undoing the view takes the screen position to the space that ToLocal starts from; without a
    // canvas it is used as it is.
    return transform.ToLocal(canvas ? canvas->View().Inverse().Map(screenPosition) : screenPosition);
}

}  // namespace afterhours
