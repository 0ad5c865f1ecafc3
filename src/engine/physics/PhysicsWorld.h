#pragma once

#include <list>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/FixtureLink.h"
#include "engine/physics/Touches.h"

namespace afterhours {

// The one Box2D world with every body and collider that is switched on. Game code uses Physics instead.
class PhysicsWorld final : private b2ContactFilter {
public:
    PhysicsWorld();

    void Add(Rigidbody& rigidbody);
    void Remove(const Rigidbody& rigidbody);
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    BodyLink* LinkOf(const Rigidbody* rigidbody);

    // Brings Box2D up to date with the transforms and the colliders' fields.
    void Sync();
    void SyncIfColliderAdded();
    void Step();
    void ShowPoses(float fraction);

    // The colliders whose bounds reach into a box, in the order in which they were switched on.
    std::vector<const FixtureLink*> Near(const b2AABB& box) const;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    bool CanMeet(const FixtureLink& a, const FixtureLink& b) const;
    void LoadRules();
    void Sync(FixtureLink& link);
    Touches::Set FindTouches();

    b2World world;
    b2Body* ground;  // Carries the colliders that have no Rigidbody.
    std::list<BodyLink> bodies;
    std::list<FixtureLink> fixtures;
    std::vector<CollisionMatrix::Rule> rules;
    Touches touches;
    std::uint64_t nextSerial = 0;
    bool needsSync = false;
    bool hasRules = false;
};

}  // namespace afterhours
