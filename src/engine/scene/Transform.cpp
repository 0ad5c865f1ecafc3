/*
 * Works out where an object lies from its anchors, offsets, rotation and scale and those of its
 * ancestors. Nothing is cached, so world values are computed by climbing to the root on each call.
 * The setters go the other way and turn a wanted size or position into the stored fields.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Fields.h"

namespace afterhours {

void Transform::Describe(Fields& fields) {
    fields("anchoredPosition", anchoredPosition)("sizeDelta", sizeDelta)("anchorMin", anchorMin);
    fields("anchorMax", anchorMax)("pivot", pivot)("rotation", rotation)("scale", scale);
}

Transform* Transform::Parent() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Rect Transform::ParentRect() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalRect() : Rect{};
}

void Transform::SetSize(Vec2 size) {
    // sizeDelta is what the size adds to the span of the anchors: 780 wide in a parent of 800 with
    // anchors 0 and 1 gives -20.
    sizeDelta = size - ParentRect().size * (anchorMax - anchorMin);
}

void Transform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta = offsetMax - offsetMin;
    // Uses the sizeDelta just set: offsets 10 and 50 with pivot .5 give 40 and a position of 30.
    anchoredPosition = offsetMin + sizeDelta * pivot;
}

void Transform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({}, {});
}

void Transform::SetPosition(Vec2 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

float Transform::WorldRotation() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldRotation() + rotation : rotation;
}

Vec2 Transform::WorldScale() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * scale : scale;
}

Transform::Placement Transform::Place() const {
    const Transform* parent = Parent();
    const Placement above = parent ? parent->Place() : Placement{};
    // The object's own mapping applies first, then its parent's, so the order of the product
    // matters.
    return {RectIn(above.rect), above.toWorld * LocalToParent(above.rect)};
}

Affine Transform::LocalToWorld() const {
    return Place().toWorld;
}

bool Transform::Contains(Vec2 worldPoint) const {
    const auto [rect, toWorld] = Place();
    // A scale of zero leaves no inverse, and such an object contains no point.
    return toWorld.Determinant() != 0 && rect.Contains(toWorld.Inverse().Map(worldPoint));
}

}  // namespace afterhours
