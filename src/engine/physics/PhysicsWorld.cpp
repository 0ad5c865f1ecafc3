/*
 * Owns the Box2D world and the links that tie bodies and colliders to it. Step syncs the links
 * with the scene, copies the Rigidbody fields in, advances Box2D, copies the results out and last
 * works out which triggers overlap what. Adding or removing a Rigidbody, or adding a collider,
 * sets `needsSync`, so that a query made before the next step can catch up first. The links sit in
 * lists because fixtures and callers hold pointers to them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace afterhours {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

struct Collector final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(&FixtureLink::Of(*fixture));
        // Goes on with the search; false would end it at the first fixture.
        return true;
    }

    std::vector<const FixtureLink*> found;
};

void Note(Touches::Set& touches, const FixtureLink& a, const FixtureLink& b) {
    // The lower serial goes first, so two triggers that find each other make one entry: 7 with 3
    // and 3 with 7 are both {3, 7}.
    if (a.serial > b.serial) return Note(touches, b, a);
    touches[{a.serial, b.serial}] = {&a.GetCollider(), &b.GetCollider()};
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world(ToBox2D(Physics::Gravity)) {
    const b2BodyDef fixed;
    // A default body is static and sits at the origin, so its space is world space.
    ground = world.CreateBody(&fixed);
    world.SetContactFilter(this);
    // There are only ever a few bodies, and a sleeping one would miss the floor being moved from under it.
    world.SetAllowSleeping(false);
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    bodies.emplace_back(world, rigidbody);
    // Colliders at or below this object may be on the ground or on a body higher up, and have to
    // move over.
    needsSync = true;
}

void PhysicsWorld::Remove(const Rigidbody& rigidbody) {
    BodyLink* link = LinkOf(&rigidbody);
    if (!link) return;
    for (FixtureLink& each : fixtures) {
        // Must come before the body is destroyed, which would free these fixtures and leave their
        // links with dangling pointers. The next sync finds the colliders another body or the
        // ground.
        if (each.IsOn(link->Body())) each.Detach();
    }
    bodies.remove_if([&](const BodyLink& each) { return &each == link; });
    needsSync = true;
}

void PhysicsWorld::Add(Collider& collider) {
    fixtures.emplace_back(collider, nextSerial++);
    needsSync = true;
}

void PhysicsWorld::Remove(const Collider& collider) {
    fixtures.remove_if([&](const FixtureLink& each) { return &each.GetCollider() == &collider; });
    touches.EndAllOf(collider);
}

BodyLink* PhysicsWorld::LinkOf(const Rigidbody* rigidbody) {
    const auto found = std::ranges::find(bodies, rigidbody, [](const BodyLink& each) { return &each.GetRigidbody(); });
    return found == bodies.end() ? nullptr : &*found;
}

void PhysicsWorld::Sync() {
    needsSync = false;
    for (BodyLink& link : bodies) link.FollowTransform();
    for (FixtureLink& link : fixtures) Sync(link);
}

void PhysicsWorld::Sync(FixtureLink& link) {
    // Searching every parent's components for each tree and wall would cost more than the step itself.
    const BodyLink* carrier = nullptr;
    // Walks up from the collider's own object and stops at the first that has a body, so the
    // nearest Rigidbody wins.
    for (const SceneObject* object = &link.GetCollider().Owner(); object && !carrier; object = object->Parent()) {
        for (const BodyLink& each : bodies) {
            if (&each.GetRigidbody().Owner() == object) carrier = &each;
        }
    }
    if (!carrier) return link.Sync(*ground, {});
    // Measured from the transform, not the Box2D body: between steps the transform is shown at a
    // blended pose, and the colliders below it move along with it. Scale is left at 1 so that it
    // stays in the outline, as a body has none.
    const Transform& transform = carrier->GetRigidbody().GetTransform();
    link.Sync(carrier->Body(), Affine::From(transform.Position(), transform.WorldRotation(), {1, 1}).Inverse());
}

void PhysicsWorld::SyncIfColliderAdded() {
    if (needsSync) Sync();
}

void PhysicsWorld::LoadRules() {
    for (const CollisionMatrix* matrix : Assets::All<CollisionMatrix>()) {
        rules.insert(rules.end(), matrix->ignore.begin(), matrix->ignore.end());
    }
}

void PhysicsWorld::Step() {
    // Nothing is left to report here, as removing a collider has already ended its overlaps.
    if (bodies.empty() && fixtures.empty()) return;
    // The flag is set before loading, so the rules are loaded once and not tried again at every
    // step.
    if (!std::exchange(hasRules, true)) Guarded("the collision matrix", [this] { LoadRules(); });
    Sync();
    for (BodyLink& link : bodies) link.BeforeStep();
    world.Step(Time::FixedDelta, VelocityIterations, PositionIterations);
    for (BodyLink& link : bodies) link.AfterStep();
    // Comes after AfterStep, so the transforms are already at their new poses when overlaps are
    // reported.
    touches.ChangeTo(FindTouches());
}

void PhysicsWorld::ShowPoses(float fraction) {
    for (BodyLink& link : bodies) link.ShowPose(fraction);
}

std::vector<const FixtureLink*> PhysicsWorld::Near(const b2AABB& box) const {
    Collector collector;
    // Box2D searches with slightly enlarged bounds, so the result can include colliders just
    // outside the box; callers test the shapes.
    world.QueryAABB(&collector, box);
    std::ranges::sort(collector.found, {}, &FixtureLink::serial);
    return collector.found;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Refusing sensors keeps Box2D from making contacts for them; FindTouches deals with triggers.
    return !a->IsSensor() && !b->IsSensor() && CanMeet(FixtureLink::Of(*a), FixtureLink::Of(*b));
}

bool PhysicsWorld::CanMeet(const FixtureLink& a, const FixtureLink& b) const {
    const SceneObject &first = a.GetCollider().Owner(), &second = b.GetCollider().Owner();
    const b2Body* body = a.Fixture()->GetBody();
    // Parts of one body never meet. The ground is exempt, because it carries unrelated colliders,
    // and a fixed trigger may overlap a fixed wall. Both links must have a fixture.
    if (&first == &second || (body != ground && b.IsOn(*body))) return false;
    return std::ranges::none_of(rules, [&](const auto& rule) { return rule.Covers(first.layer, second.layer); });
}

// Box2D's own sensor contacts need a dynamic body and end with every switch of its type, so triggers are tested here.
Touches::Set PhysicsWorld::FindTouches() {
    Touches::Set found;
    for (const FixtureLink& trigger : fixtures) {
        const b2Fixture* fixture = trigger.Fixture();
        if (!fixture || !fixture->IsSensor()) continue;
        // The search also finds the trigger itself, which CanMeet turns away as being on the same
        // object.
        for (const FixtureLink* other : Near(fixture->GetAABB(0))) {
            if (CanMeet(trigger, *other) && other->Overlaps(*fixture->GetShape(), fixture->GetBody()->GetTransform())) {
                Note(found, trigger, *other);
            }
        }
    }
    return found;
}

}  // namespace afterhours
