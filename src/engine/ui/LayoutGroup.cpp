/*
 * Holds what the layout groups share: entering the enabled group in its object's Parts,
 * fingerprinting its settings and children, and turning a start and a size into a child's
 * transform. Derived groups find the numbers with Room and AlignedStart and hand them to Place.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Parts.h"

namespace afterhours {

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding)("align", align);
}

// An object may have several groups, of which one is enabled.
void LayoutGroup::OnEnabled() {
    LayoutController::OnEnabled();
    Parts::Edit(*this).layout = this;
}

void LayoutGroup::OnDisabled() {
    LayoutController::OnDisabled();
    // Clears the slot only if it still holds this group, so another one enabled beforehand keeps
    // its place.
    Parts::Leave(&Parts::layout, *this);
}

// A child's position is left out, so that it can be shaken or slid without being put back.
void LayoutGroup::AddInputs(Fingerprint& inputs) const {
    inputs.Add(Vec2{padding.left, padding.top}, Vec2{padding.right, padding.bottom}, static_cast<int>(align));
    for (const auto& child : Owner().ChildList()) {
        if (!TakesPartInLayout(*child)) continue;
        inputs.Add(child.get(), child->GetTransform().sizeDelta, child->GetTransform().pivot);
        AddMeasureInputs(*child, inputs);
    }
}

std::vector<SceneObject*> LayoutGroup::Members() const {
    std::vector<SceneObject*> members;
    for (const auto& child : Owner().ChildList()) {
        if (TakesPartInLayout(*child)) members.push_back(child.get());
    }
    return members;
}

float LayoutGroup::Padding(Axis axis) const {
    return axis == Axis::X ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(Axis axis) const {
    return Along(GetTransform().Size(), axis) - Padding(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    // Negative when the content is too big: a room of 100 and a size of 140, centred, start 20
    // before the padding.
    const float spare = Room(axis) - size;
    return axis == Axis::X ? padding.left + spare * PointOf(align).x : padding.top + spare * (1 - PointOf(align).y);
}

void LayoutGroup::Place(SceneObject& child, Axis axis, float start, float size) {
    Transform& transform = child.GetTransform();
    // Moving stretched anchors together would change the size on both axes, so the present size is
    // kept first.
    if (transform.anchorMin != transform.anchorMax) transform.sizeDelta = transform.Size();
    transform.SetAnchor({0, 1});
    Along(transform.sizeDelta, axis) = size;
    // Y points up while start counts down from the top: start 10, size 40 and a pivot of 0.5 give
    // -30.
    Along(transform.anchoredPosition, axis) =
        axis == Axis::X ? start + size * transform.pivot.x : -start - size * (1 - transform.pivot.y);
}

}  // namespace afterhours
