#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Extent.h"
#include "engine/ui/Parts.h"

namespace afterhours {

// Brings the layouts on, under and around the object up to date now. Otherwise that happens once a frame, after the
// late updates.
void RebuildLayout(ObjectOf object);
// For the frame loop: arranges every active layout whose inputs have changed.
void UpdateLayouts();

// What an object asks for: by its LayoutElement, else its layout group, else its label. None if it has none of them.
// Heights are those at the present width.
std::optional<Extent> Measure(const SceneObject& object, Axis axis);

// The base of the components that set sizes and positions.
class LayoutController : public Component {
public:
    static constexpr int ExecutionOrder = Parts::ExecutionOrder;

    void OnEnabled() override;
    void OnDisabled() override;

    virtual void AddInputs(Fingerprint& inputs) const = 0;

    Fingerprint arrangedFor;
};

// Overrides what an object asks of the layout group above it, or of its own size fitter. Negative values are unset.
class LayoutElement final : public Component {
public:
    static constexpr int ExecutionOrder = Parts::ExecutionOrder;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

    bool ignoreLayout = false;
    Vec2 minSize{-1, -1};
    Vec2 preferredSize{-1, -1};
    Vec2 maxSize{-1, -1};  // Limits the preferred size: a label wraps there.
    Vec2 flexible{-1, -1};
};

// Gives its object the size that its label or layout group prefers. It grows away from the pivot.
class SizeFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void AddInputs(Fingerprint& inputs) const override;

    bool Fits(Axis axis) const { return axis == Axis::X ? width : height; }

    bool width = false;
    bool height = false;
};

// For layout controllers: adds all that Measure depends on, but for the object's own layout group.
void AddMeasureInputs(const SceneObject& object, Fingerprint& inputs);
bool TakesPartInLayout(const SceneObject& child);

}  // namespace afterhours
