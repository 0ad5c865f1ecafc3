#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Extent.h"
#include "engine/ui/Parts.h"

namespace afterhours {

class DrawList;
class Material;

// Something that a canvas draws in its object's rectangle. An override of its hooks calls the base.
class Graphic : public Component {
public:
    static constexpr int ExecutionOrder = Parts::ExecutionOrder;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

    // `shown` is its colour with the tints and the alpha that it inherits.
    virtual void Draw(DrawList& list, const Affine& toWorld, const Rect& rect, Color shown) const = 0;
    // The point is in the object's own space.
    virtual bool Covers(const Rect& rect, Vec2 point) const { return rect.Contains(point); }

    // For layouts. A graphic without a size of its own keeps its object's.
    virtual std::optional<Extent> Measure(Axis /*axis*/) const { return std::nullopt; }
    virtual void AddMeasureInputs(Fingerprint& /*inputs*/) const {}

    Color color;
    bool catchesPointer = true;
    Ref<Material> material;  // Labels ignore it.
};

}  // namespace afterhours
