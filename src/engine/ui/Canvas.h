#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Parts.h"

namespace afterhours {

// Draws the graphics on and under its object, in tree order, and lets the pointer hit them. Disabling it hides them
// all and stops nothing. The outermost canvas of a tree makes its object cover the screen, unless it is in the world.
class Canvas final : public Drawable {
public:
    static constexpr int ExecutionOrder = Parts::ExecutionOrder;

    // The enabled canvases of all scenes that are sorted on their own, back to front.
    static std::vector<const Canvas*> BackToFront();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    DrawOrder Order() const override;
    void Draw(DrawList& list) const override;

    // The outermost canvas at or above this one.
    Canvas& Root() const;
    bool SortsOnItsOwn() const { return overrideSorting || &Root() == this; }
    // From world positions under this canvas to screen positions.
    Affine View() const;

    int sortingOrder = 0;
    // For a canvas within another: sort by its own order, and escape the clips above it.
    bool overrideSorting = false;
    // For an outermost canvas: lie in the world, among the sprites of `sortingLayer`.
    bool worldSpace = false;
    int sortingLayer = 0;
};

// The outermost canvas on or above an object that has come to life; may be none.
Canvas* RootCanvasOf(ObjectOf object);
// A pointer's position in a transform's own space, under a canvas of either kind.
Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPosition);

}  // namespace afterhours
