/*
 * Works out what is seen and what can be tapped from the canvases as they stand at the call, and
 * keeps nothing between calls. Labels and VisibleBounds go by sight, TapTargets and IsSettling by
 * touch. A tap point is found by sampling the visible bounds and asking TopHit what a press there
 * would strike.
 */
#include "engine/ui/Survey.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace afterhours {
namespace {

constexpr float FaintestAlpha = 0.1f;

std::optional<Rect> OnScreen(const Canvas& canvas, const Placement& placement, const Rect& rect) {
    Rect bounds = placement.toWorld.Bounds(rect);
    // The clip is in the space that toWorld leads to, so it is applied before the canvas's view
    // takes the rectangle to the screen.
    if (placement.clip) bounds = bounds.Intersection(*placement.clip);
    if (bounds.IsEmpty()) return std::nullopt;
    bounds = canvas.View().Bounds(bounds).Intersection(WholeScreen);
    return bounds.IsEmpty() ? std::nullopt : std::optional(bounds);
}

bool Reaches(Vec2 point, SceneObject& object, SceneObject* receiver) {
    SceneObject* hit = TopHit(point);
    // A hit on another object still counts if its input goes to the same receiver. Without a
    // receiver, it is enough to hit nothing, or something above or below the object in its own
    // branch.
    if (receiver) return Survey::TapReceiverOf(hit) == receiver;
    return !hit || hit->IsWithin(object) || object.IsWithin(hit);
}

}  // namespace

std::vector<Survey::SeenLabel> Survey::Labels() {
    std::vector<SeenLabel> seen;
    for (const Canvas* canvas : Canvas::BackToFront()) {
        WalkCanvas(*canvas, Sense::Sight, [&](Graphic& graphic, const Placement& placement) {
            auto* label = dynamic_cast<Label*>(&graphic);
            if (!label || IsBlank(label->text) || placement.ColorOf(graphic).a < FaintestAlpha) return;
            if (const auto bounds = OnScreen(*canvas, placement, label->TextRect())) {
                seen.push_back({label, label->richText ? VisibleText(label->text) : label->text, *bounds});
            }
        });
    }
    return seen;
}

std::optional<Rect> Survey::VisibleBounds(const SceneObject& object) {
    const Canvas* canvas = RootCanvasOf(object.GetTransform());
    const auto placement = PlacementOf(object, Sense::Sight);
    if (!canvas || !placement || placement->alpha < FaintestAlpha) return std::nullopt;
    return OnScreen(*canvas, *placement, placement->rect);
}

SceneObject* Survey::TapReceiverOf(SceneObject* object) {
    return ReceiverOf<ClickHandler, PressHandler, DragHandler>(object);
}

std::optional<Vec2> Survey::FindTapPoint(SceneObject& object) {
    const auto bounds = VisibleBounds(object);
    SceneObject* receiver = TapReceiverOf(&object);
    const Selectable* widget = receiver ? Working(Parts::Of(*receiver).selectable) : nullptr;
    if (!bounds || (widget && (!widget->IsInteractable() || !widget->IsSettled()))) return std::nullopt;
    static constexpr float Fractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    // The bounds are an upright box, parts of which may be covered or lie outside a turned object.
    // So up to 25 points are tried: the centre, then (0.3, 0.5), (0.7, 0.5) and the rest of the
    // middle row, then the other rows.
    for (float y : Fractions) {
        for (float x : Fractions) {
            if (Reaches(bounds->PointAt({x, y}), object, receiver)) return bounds->PointAt({x, y});
        }
    }
    return std::nullopt;
}

std::vector<Survey::TapTarget> Survey::TapTargets() {
    std::vector<SceneObject*> catchers;
    for (const Canvas* canvas : Canvas::BackToFront()) {
        WalkCanvas(*canvas, Sense::Touch,
                   [&](Graphic& graphic, const Placement&) { catchers.push_back(&graphic.Owner()); });
    }
    std::vector<TapTarget> targets;
    for (SceneObject* catcher : catchers) {
        SceneObject* receiver = TapReceiverOf(catcher);
        // Several graphics can share a receiver, which is listed once. If the first of them has no
        // free point, the next gets its try.
        if (!receiver || std::ranges::count(targets, receiver, &TapTarget::object) > 0) continue;
        if (const auto point = FindTapPoint(*catcher)) targets.push_back({receiver, *point});
    }
    return targets;
}

bool Survey::IsSettling() {
    for (const Canvas* canvas : Canvas::BackToFront()) {
        bool settling = false;
        WalkCanvas(*canvas, Sense::Touch, [&](Graphic&, const Placement& placement) {
            const Selectable* widget = Working(placement.widget);
            // A widget switched off by its field or a group is left out, since it is not only the
            // guard that holds it back.
            settling = settling || (widget && widget->IsInteractable() && !widget->IsSettled());
        });
        if (settling) return true;
    }
    return false;
}

}  // namespace afterhours
