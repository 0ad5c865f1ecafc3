#pragma once

#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace afterhours {

class Canvas;
class Graphic;
class SceneObject;
class Selectable;

// Where an object lies under its canvas, and what it has inherited from those above it.
struct Placement {
    Color ColorOf(const Graphic& graphic) const;

    Rect rect;
    Affine toWorld;
    std::optional<Rect> clip;  // In world positions.
    float alpha = 1;
    bool blocksPointer = true;
    const Selectable* widget = nullptr;  // The nearest one.
};

// Sight finds what can be seen, touch what catches the pointer. Either skips the subtrees that hold nothing for it.
enum class Sense { Sight, Touch };

using GraphicVisitor = std::function<void(Graphic&, const Placement&)>;

// Visits, back to front, the graphics that the canvas itself sorts. The visitor must not change the tree.
void WalkCanvas(const Canvas& canvas, Sense sense, const GraphicVisitor& visit);
// None for an object that is inactive, dying or under a disabled canvas.
std::optional<Placement> PlacementOf(const SceneObject& object, Sense sense);

}  // namespace afterhours
