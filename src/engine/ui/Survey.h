#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace afterhours {

class Label;

// What a player could see and tap right now. Rectangles and points are on the screen.
namespace Survey {

struct SeenLabel {
    Label* label;
    std::string text;  // Without its tags.
    Rect bounds;       // Of the text itself, as far as it is not clipped.
};

struct TapTarget {
    SceneObject* object;
    Vec2 point;
};

// Back to front. Being covered by something else does not count as hidden.
std::vector<SeenLabel> Labels();
// The part of the object's rectangle that is not clipped; none if it is hidden or all but transparent.
std::optional<Rect> VisibleBounds(const SceneObject& object);

// The object that hears of a click, press or drag on this one; may be none.
SceneObject* TapReceiverOf(SceneObject* object);
// A point of the visible object where nothing is in the way, and its receiver, if that is a widget, is interactable
// and would take a press now.
std::optional<Vec2> FindTapPoint(SceneObject& object);
// Every receiver that has such a point.
std::vector<TapTarget> TapTargets();
// Whether a widget that has come up is kept by its PressGuard from the presses of now: a player who sees new choices
// come up stops clicking to read them.
bool IsSettling();

}  // namespace Survey

}  // namespace afterhours
