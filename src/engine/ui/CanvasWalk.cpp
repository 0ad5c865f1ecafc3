/*
 * Walks the tree under a canvas depth first, an object's graphics before its children, and hands
 * each graphic to the visitor with the placement gathered on the way down. PlacementOf climbs to
 * the root to build the first placement, and Walk extends it child by child. Both go through
 * Place, so an object gets the same placement either way.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Parts.h"
#include "engine/ui/Selectable.h"

namespace afterhours {
namespace {

bool IsHidden(const SceneObject& object, const Parts& parts) {
    return !object.IsActive() || object.IsDying() || (parts.canvas && !parts.canvas->IsEnabled());
}

void Inherit(Placement& placement, const CanvasGroup& group) {
    // A group that ignores its parents starts afresh: an alpha of 0.5 under an inherited 0.4 stays
    // 0.5 instead of becoming 0.2.
    placement.alpha = Clamp01(group.alpha) * (group.ignoreParentGroups ? 1 : placement.alpha);
    placement.blocksPointer = group.blocksPointer && (group.ignoreParentGroups || placement.blocksPointer);
}

Placement Place(const SceneObject& object, const Parts& parts, const Placement& parent, Sense sense) {
    Placement placement = parent;
    placement.rect = object.GetTransform().RectIn(parent.rect);
    placement.toWorld = parent.toWorld * object.GetTransform().LocalToParent(parent.rect);
    if (Working(parts.group)) Inherit(placement, *parts.group);
    // This comes before the object's own ClipRect is applied, so a canvas that escapes the clips
    // above it can still clip what it holds.
    if (parts.canvas && parts.canvas->overrideSorting) placement.clip.reset();
    if (Working(parts.clip)) {
        const Rect bounds = placement.toWorld.Bounds(placement.rect);
        placement.clip = placement.clip ? placement.clip->Intersection(bounds) : bounds;
    }
    if (Working(parts.selectable)) {
        placement.widget = parts.selectable;
        // A widget's look moves and fades what is seen of it, never where it catches the pointer.
        if (sense == Sense::Sight) {
            placement.alpha *= parts.selectable->Opacity();
            // The clip was taken from toWorld before this shift, so a widget's own clip stays put
            // while its content moves.
            placement.toWorld.origin += placement.toWorld.yAxis * parts.selectable->Lift();
        }
    }
    return placement;
}

class Walk {
public:
    Walk(Sense sense, const GraphicVisitor& visit) : sense(sense), visit(visit) {}

    void Enter(const SceneObject& object, const Parts& parts, const Placement& placement) {
        const bool sensed = sense == Sense::Sight ? placement.alpha > 0 : placement.blocksPointer;
        // Even where nothing here can be sensed, the subtree is entered if a group within it
        // ignores its parents, since that group may be visible or catch the pointer again.
        if (!sensed && !HoldsIndependentGroup(object)) return;
        for (Graphic* graphic : parts.graphics) {
            if (!sensed || !Working(graphic)) continue;
            if (sense == Sense::Sight ? graphic->color.a > 0 : graphic->catchesPointer) visit(*graphic, placement);
        }
        for (const auto& child : object.ChildList()) {
            if (child->IsActive()) EnterChild(*child, placement);
        }
    }

private:
    void EnterChild(const SceneObject& child, const Placement& parent) {
        const Parts& parts = Parts::Of(child);
        // Only children are tested for overrideSorting. The canvas that the walk starts from goes
        // straight to Enter, so it is not turned away by its own flag.
        if (IsHidden(child, parts) || (parts.canvas && parts.canvas->overrideSorting)) return;
        Enter(child, parts, Place(child, parts, parent, sense));
    }

    bool HoldsIndependentGroup(const SceneObject& object) {
        // Gathered at most once per walk, and only when something unsensed is met. The pointers
        // stay good because the visitor must not change the tree.
        if (!independent) independent = IndependentGroups();
        return std::ranges::any_of(
            *independent, [&](const CanvasGroup* group) { return group->Owner().IsWithin(object.GetTransform()); });
    }

    Sense sense;
    const GraphicVisitor& visit;
    std::optional<std::vector<const CanvasGroup*>> independent;
};

}  // namespace

Color Placement::ColorOf(const Graphic& graphic) const {
    const Color color = widget ? graphic.color * widget->TintOf(graphic) : graphic.color;
    return color.WithAlpha(color.a * alpha);
}

void WalkCanvas(const Canvas& canvas, Sense sense, const GraphicVisitor& visit) {
    const SceneObject& object = canvas.Owner();
    if (const auto placement = PlacementOf(object, sense))
        Walk(sense, visit).Enter(object, Parts::Of(object), *placement);
}

std::optional<Placement> PlacementOf(const SceneObject& object, Sense sense) {
    const Parts& parts = Parts::Of(object);
    if (IsHidden(object, parts)) return std::nullopt;
    // An object without a parent starts from a default Placement. One hidden ancestor leaves the
    // whole chain without a placement.
    const auto parent = object.Parent() ? PlacementOf(*object.Parent(), sense) : Placement{};
    return parent ? std::optional(Place(object, parts, *parent, sense)) : std::nullopt;
}

}  // namespace afterhours
