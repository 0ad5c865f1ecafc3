/*
 * Compares a collider's present traits and outline with those its fixture was made from, and
 * replaces the fixture when they differ. Sync does the comparing, Detach removes the old fixture
 * and Attach makes the new one, leaving in it a pointer back to the link. That pointer is how
 * Box2D's callbacks and queries find their way to the collider.
 */
#include "engine/physics/FixtureLink.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace afterhours {
namespace {

// Rounding makes the outline on a moving body waver, which is no reason to lose its contacts.
bool IsAlike(const Outline& a, const Outline& b) {
    constexpr float Tolerance = 1e-3f;
    const auto isNear = [](Vec2 p, Vec2 q) { return (p - q).SquaredLength() < Tolerance * Tolerance; };
    return std::abs(a.radius - b.radius) < Tolerance && std::ranges::equal(a.points, b.points, isNear);
}

// Box2D cannot take a polygon that has collapsed, as under a scale of zero.
bool IsUsablePolygon(const std::vector<Vec2>& points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    // Measures how far the points stray from the line through the first point and the one farthest
    // from it. For (0, 0), (1, 0) and (2, 0) every distance is 0, so the polygon is refused.
    const Vec2 base = std::ranges::max(points, {}, [&](Vec2 each) { return Distance(each, points[0]); }) - points[0];
    const Vec2 across = Vec2{-base.y, base.x}.Normalized();
    return std::ranges::any_of(points,
                               [&](Vec2 each) { return std::abs(Dot(each - points[0], across)) > b2_linearSlop; });
}

}  // namespace

const FixtureLink& FixtureLink::Of(b2Fixture& fixture) {
    // Relies on the address stored by Attach, so a link must stay where it was built while it has
    // a fixture.
    return *reinterpret_cast<const FixtureLink*>(fixture.GetUserData().pointer);
}

bool FixtureLink::Overlaps(const b2Shape& shape, const b2Transform& placement) const {
    return fixture && b2TestOverlap(fixture->GetShape(), 0, &shape, 0, fixture->GetBody()->GetTransform(), placement);
}

void FixtureLink::Sync(b2Body& body, const Affine& worldToBody) {
    // The layer is not handed to Box2D, but a change of it must make a new fixture so that the
    // contact filter is asked again.
    const Traits wanted{&body, collider.isTrigger, collider.friction, collider.bounce, collider.Owner().layer};
    Outline wantedOutline = collider.OutlineUnder(worldToBody * collider.GetTransform().LocalToWorld());
    // The stored outline stays as it was when the fixture was made, so slow drift adds up: at
    // 0.0004 a sync, the third one rebuilds.
    if (wanted == traits && IsAlike(wantedOutline, outline)) return;
    Detach();
    // Recorded even if no fixture follows, so an unusable shape is not tried again until something
    // changes.
    traits = wanted;
    outline = std::move(wantedOutline);

    if (outline.radius > 0) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(outline.points[0]);
        circle.m_radius = outline.radius;
        Attach(body, circle);
    } else if (IsUsablePolygon(outline.points)) {
        b2Vec2 corners[b2_maxPolygonVertices];
        std::ranges::transform(outline.points, corners, ToBox2D);
        b2PolygonShape polygon;
        polygon.Set(corners, static_cast<int>(outline.points.size()));
        Attach(body, polygon);
    }
}

void FixtureLink::Attach(b2Body& body, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = traits.isTrigger;
    // Equal density spreads the mass by area; triggers add none.
    definition.density = traits.isTrigger ? 0 : 1;
    // Box2D takes the root of the product of two frictions, which a negative one could make NaN.
    definition.friction = std::max(0.f, traits.friction);
    definition.restitution = traits.bounce;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture = body.CreateFixture(&definition);
}

void FixtureLink::Detach() {
    if (fixture) fixture->GetBody()->DestroyFixture(fixture);
    fixture = nullptr;
    // Forgetting the body forces the next Sync to attach again, even if a new body has the old
    // one's address.
    traits = {};
}

}  // namespace afterhours
