#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

// Lets physics move its object, together with the colliders on it and below it. Its fields are read before every step,
// and writing the object's transform teleports it.
class Rigidbody final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Acts during the next step. Neither moves a kinematic body.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    // Where the last step left it; the transform trails by up to a step, to move smoothly.
    Vec2 Position() const;
    void Teleport(Vec2 position);

    Vec2 velocity;
    float angularVelocity = 0;  // Degrees a second.
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool isKinematic = false;  // It moves by its velocity alone and is not pushed.
    bool freezeRotation = false;
    bool continuous = false;  // Never passes through other moving bodies; no body passes through a fixed one.

private:
    friend class BodyLink;

    float UsableMass() const { return std::max(mass, 1e-4f); }

    Vec2 pendingForce;
};

}  // namespace afterhours
