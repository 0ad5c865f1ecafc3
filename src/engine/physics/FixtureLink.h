#pragma once

#include <cstdint>

#include "engine/physics/Box2D.h"
#include "engine/physics/Collider.h"

namespace afterhours {

// Keeps a Collider's Box2D fixture true to it, by making the fixture anew whenever anything about it has changed.
class FixtureLink {
public:
    static const FixtureLink& Of(b2Fixture& fixture);

    FixtureLink(Collider& collider, std::uint64_t serial) : serial(serial), collider(collider) {}
    FixtureLink(const FixtureLink&) = delete;
    FixtureLink& operator=(const FixtureLink&) = delete;
    ~FixtureLink() { Detach(); }

    Collider& GetCollider() const { return collider; }
    // None before the first sync, and for a shape without area.
    b2Fixture* Fixture() const { return fixture; }
    bool IsOn(const b2Body& body) const { return traits.body == &body; }
    bool Overlaps(const b2Shape& shape, const b2Transform& placement) const;

    void Sync(b2Body& body, const Affine& worldToBody);
    void Detach();

    // Counts up as colliders are switched on. It gives events and queries an order that is the same in every run.
    const std::uint64_t serial;

private:
    struct Traits {
        const b2Body* body = nullptr;
        bool isTrigger = false;
        float friction = 0;
        float bounce = 0;
        int layer = 0;

        bool operator==(const Traits&) const = default;
    };

    void Attach(b2Body& body, const b2Shape& shape);

    Collider& collider;
    b2Fixture* fixture = nullptr;
    Traits traits;
    Outline outline;
};

}  // namespace afterhours
