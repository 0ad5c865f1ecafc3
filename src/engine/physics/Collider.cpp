/*
 * Enters colliders into the PhysicsWorld while they are enabled and turns their fields into
 * outlines. OutlineUnder maps a shape through whatever transform it is given, so FixtureLink can
 * ask for it directly in a body's space.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace afterhours {

void Collider::Describe(Fields& fields) {
    fields("offset", offset)("isTrigger", isTrigger)("friction", friction)("bounce", bounce);
}

void Collider::OnEnabled() {
    Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisabled() {
    Service<PhysicsWorld>().Remove(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

Outline BoxCollider::OutlineUnder(const Affine& transform) const {
    // Mapping the corners one by one lets rotation and uneven scale through. A mirroring scale
    // reverses their order, which does no harm because Box2D builds the hull itself.
    const auto corner = [&](Vec2 fraction) { return transform.Map(Rect::Around(offset, size).PointAt(fraction)); };
    return {{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}};
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

Outline CircleCollider::OutlineUnder(const Affine& transform) const {
    // A circle stays a circle under uneven scale and takes the longer axis: radius 0.5 under a
    // scale of 2 by 3 becomes 1.5.
    return {{transform.Map(offset)}, radius * std::max(transform.xAxis.Length(), transform.yAxis.Length())};
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("points", points);
}

void PolygonCollider::OnCreated() {
    // This just reports the mistake; the component stays, and FixtureLink gives it no fixture.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        Log::Error("The PolygonCollider on {0} has {1} points; it needs 3 to 8", Owner().Path(), points.size());
    }
}

Outline PolygonCollider::OutlineUnder(const Affine& transform) const {
    Outline outline;
    for (Vec2 point : points) outline.points.push_back(transform.Map(offset + point));
    return outline;
}

}  // namespace afterhours
