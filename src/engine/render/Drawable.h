#pragma once

#include <compare>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class DrawList;

// The world is seen through the camera; the screen lies over it.
enum class Space { World, Screen };

// What is greater is drawn later. Equals are drawn in the order in which they came to life.
struct DrawOrder {
    Space space = Space::World;
    int layer = 0;
    int order = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

// A component that is drawn while it is active and enabled. An override of its hooks calls the base.
class Drawable : public Component {
public:
    // Those that are drawn, back to front, each with the order that it was sorted by: for a canvas, finding it climbs
    // the tree.
    static std::vector<std::pair<DrawOrder, Drawable*>> SortedWithOrders();

    void OnCreated() override;

    virtual DrawOrder Order() const = 0;
    virtual void Draw(DrawList& list) const = 0;
};

}  // namespace afterhours
