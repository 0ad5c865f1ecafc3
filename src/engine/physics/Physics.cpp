/*
 * Answers casts and overlap queries against the PhysicsWorld and runs the frame's fixed steps. A
 * query first gathers candidates by their bounds, filters them by layer and trigger, and then
 * tests the exact shapes. Candidates arrive in the order their colliders were switched on, which
 * settles ties and the order of results.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_distance.h>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Classes.h"

namespace afterhours {
namespace {

b2CircleShape Circle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    // A negative radius counts as 0, a single point.
    circle.m_radius = std::max(0.f, radius);
    return circle;
}

// What may lie in the way of a circle that moves by `travel`.
std::vector<const FixtureLink*> Candidates(Vec2 start, float radius, Vec2 travel, LayerMask layers, Triggers triggers) {
    const b2Vec2 from = ToBox2D(start), to = ToBox2D(start + travel), rim(radius, radius);
    PhysicsWorld& world = Service<PhysicsWorld>();
    // A collider just switched on has no fixture until a sync, and the search below would miss it.
    world.SyncIfColliderAdded();
    // The box spans both ends of the path, widened by the radius: from (0, 0) by (5, -2) with
    // radius 1 it runs from (-1, -3) to (6, 1).
    std::vector<const FixtureLink*> found = world.Near({b2Min(from, to) - rim, b2Max(from, to) + rim});
    std::erase_if(found, [&](const FixtureLink* link) {
        const Collider& collider = link->GetCollider();
        return !layers.Contains(collider.Owner().layer) || (collider.isTrigger && triggers == Triggers::Skip) ||
               collider.IsDying();
    });
    return found;
}

std::optional<CastHit> CastAgainst(const FixtureLink& link, const b2CircleShape& circle, Vec2 travel) {
    Collider* collider = &link.GetCollider();
    // Tested first because Box2D's ray cast reports no hit from inside a shape. The distance stays
    // 0 and the normal points back against the travel.
    if (link.Overlaps(circle, Untransformed)) return CastHit{collider, FromBox2D(circle.m_p), -travel.Normalized()};

    // Never null here, as candidates are found through their fixtures.
    const b2Fixture& fixture = *link.Fixture();
    if (circle.m_radius == 0) {
        b2RayCastOutput ray;
        if (!fixture.RayCast(&ray, {circle.m_p, circle.m_p + ToBox2D(travel), 1}, 0)) return std::nullopt;
        // The fraction is a share of the whole path: 0.25 of a travel of 10 is a hit at distance
        // 2.5.
        travel *= ray.fraction;
        return CastHit{collider, FromBox2D(circle.m_p) + travel, FromBox2D(ray.normal), travel.Length()};
    }

    b2ShapeCastInput input{
        .transformA = fixture.GetBody()->GetTransform(), .transformB = Untransformed, .translationB = ToBox2D(travel)};
    input.proxyA.Set(fixture.GetShape(), 0);
    input.proxyB.Set(&circle, 0);
    b2ShapeCastOutput sweep;
    if (!b2ShapeCast(&sweep, &input)) return std::nullopt;
    // The distance is how far the circle's centre moves, not how far off the point is: with radius
    // 1 and a wall 5 ahead it is about 4.
    return CastHit{collider, FromBox2D(sweep.point), FromBox2D(sweep.normal), travel.Length() * sweep.lambda};
}

}  // namespace

void Physics::SyncTransforms() {
    Service<PhysicsWorld>().Sync();
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers,
                                        Triggers triggers) {
    return CircleCast(origin, 0, direction, distance, layers, triggers);
}

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers,
                                           Triggers triggers) {
    constexpr float LongestCast = 10'000;
    // The direction's length does not matter: (0, 2) over distance 3 travels (0, 3). The upper
    // limit keeps an infinite distance usable, and a negative one becomes 0.
    const Vec2 travel = direction.Normalized() * Clamp(distance, 0.f, LongestCast);
    std::optional<CastHit> nearest;
    for (const FixtureLink* link : Candidates(origin, radius, travel, layers, triggers)) {
        const std::optional<CastHit> hit = CastAgainst(*link, Circle(origin, radius), travel);
        // On equal distances the collider switched on first wins, since a later one must be
        // strictly nearer.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask layers, Triggers triggers) {
    std::vector<Collider*> found;
    for (const FixtureLink* link : Candidates(center, radius, {}, layers, triggers)) {
        // Candidates merely have bounds near the circle, so the shapes themselves decide.
        if (link->Overlaps(Circle(center, radius), Untransformed)) found.push_back(&link->GetCollider());
    }
    return found;
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers, Triggers triggers) {
    const std::vector<Collider*> found = OverlapCircleAll(center, radius, layers, triggers);
    return found.empty() ? nullptr : found.front();
}

void Physics::RegisterClasses(Classes& classes) {
    classes.Add<Rigidbody, BoxCollider, CircleCollider, PolygonCollider, CollisionMatrix>();
}

void Physics::RunFixedSteps(const Callback& fixedUpdate) {
    PhysicsWorld& world = Service<PhysicsWorld>();
    // Fixed updates see the exact poses, so that their outcome does not depend on the frame rate.
    world.ShowPoses(1);
    // Each step ends by showing the exact poses again, so the next fixed update sees them too.
    while (Time::TakeFixedStep()) {
        fixedUpdate();
        world.Step();
    }
    // The time left over is less than a step, so the transforms are drawn part of the way between
    // the last two poses.
    world.ShowPoses(Time::FixedStepFraction());
}

}  // namespace afterhours
