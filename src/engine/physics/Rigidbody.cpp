/*
 * Registers the Rigidbody with the PhysicsWorld while it is enabled and gathers forces and
 * impulses in fields that BodyLink reads before the next step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace afterhours {

void Rigidbody::Describe(Fields& fields) {
    fields("mass", mass)("drag", drag)("angularDrag", angularDrag)("gravityScale", gravityScale);
    fields("isKinematic", isKinematic)("freezeRotation", freezeRotation)("continuous", continuous);
}

void Rigidbody::OnEnabled() {
    Service<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisabled() {
    Service<PhysicsWorld>().Remove(*this);
}

void Rigidbody::AddForce(Vec2 force) {
    // Ignored while disabled, when no step would use the force up and it would pile up.
    if (!isKinematic && IsActiveAndEnabled()) pendingForce += force;
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    // Changes the velocity at once: an impulse of 6 on mass 2 adds 3.
    if (!isKinematic) velocity += impulse / UsableMass();
}

Vec2 Rigidbody::Position() const {
    BodyLink* link = Service<PhysicsWorld>().LinkOf(this);
    if (!link) return GetTransform().Position();
    // A transform written since the last step counts as the new position.
    link->FollowTransform();
    return link->Position();
}

void Rigidbody::Teleport(Vec2 position) {
    // The transform goes first because the link reads it back as `shown`; otherwise the next
    // FollowTransform would take this for another write.
    GetTransform().SetPosition(position);
    if (BodyLink* link = Service<PhysicsWorld>().LinkOf(this)) link->Teleport(position);
}

}  // namespace afterhours
