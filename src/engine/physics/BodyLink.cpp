/*
 * Ties one Rigidbody to one Box2D body by keeping three poses: the body's before and after the
 * last step, and what the transform last read. A transform that no longer reads as `shown` was
 * written by the game, and FollowTransform carries that over to the body. Around a world step,
 * BeforeStep copies the Rigidbody's fields in and AfterStep copies the results out; ShowPose then
 * places the transform between the two step poses.
 */
#include "engine/physics/BodyLink.h"

#include "engine/scene/Transform.h"

namespace afterhours {

BodyLink::BodyLink(b2World& world, Rigidbody& rigidbody) : rigidbody(rigidbody) {
    previous = current = shown = TransformPose();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2D(current.position);
    definition.angle = current.degrees * DegreesToRadians;
    body = world.CreateBody(&definition);
}

BodyLink::~BodyLink() {
    // Box2D frees a body's fixtures along with it, so any FixtureLink on this body must be
    // detached first.
    body->GetWorld()->DestroyBody(body);
}

BodyLink::Pose BodyLink::TransformPose() const {
    return {rigidbody.GetTransform().Position(), rigidbody.GetTransform().WorldRotation()};
}

void BodyLink::FollowTransform() {
    const Pose pose = TransformPose();
    // Compared with `shown`, not `current`: between steps the transform rightly differs from the
    // body's pose.
    if (pose.position != shown.position) Teleport(pose.position);
    if (pose.degrees == shown.degrees) return;
    previous.degrees = current.degrees = shown.degrees = pose.degrees;
    body->SetTransform(body->GetPosition(), pose.degrees * DegreesToRadians);
}

void BodyLink::Teleport(Vec2 position) {
    // With both poses equal, ShowPose has nothing to blend and the object jumps instead of gliding
    // to its new place.
    previous.position = current.position = position;
    shown.position = TransformPose().position;
    body->SetTransform(ToBox2D(position), body->GetAngle());
}

void BodyLink::BeforeStep() {
    const b2BodyType type = rigidbody.isKinematic ? b2_kinematicBody : b2_dynamicBody;
    if (type != body->GetType()) {
        body->SetType(type);
        // The switch drops the body's contacts; this has them found again before the step instead of after it.
        body->SetTransform(body->GetPosition(), body->GetAngle());
    }
    body->SetFixedRotation(rigidbody.freezeRotation);
    body->SetBullet(rigidbody.continuous);
    body->SetLinearDamping(rigidbody.drag);
    body->SetAngularDamping(rigidbody.angularDrag);
    body->SetGravityScale(rigidbody.gravityScale);
    // Comes after the type and the fixed rotation, since changing either makes Box2D work out the
    // mass from the fixtures again, and before the velocities, which a shifted centre of mass
    // would alter.
    ApplyMass();
    body->SetLinearVelocity(ToBox2D(rigidbody.velocity));
    body->SetAngularVelocity(rigidbody.freezeRotation ? 0 : rigidbody.angularVelocity * DegreesToRadians);
    // Emptying the pending force makes it act for one step.
    body->ApplyForceToCenter(ToBox2D(std::exchange(rigidbody.pendingForce, {})), true);
}

// The shapes decide how the mass is spread, the Rigidbody how much there is.
void BodyLink::ApplyMass() {
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    const float mass = rigidbody.UsableMass();
    // Inertia grows in proportion to mass: shapes with mass 2 and inertia 3 under a Rigidbody of
    // mass 10 give 3 * 10 / 2 = 15. Without solid shapes it is 0.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body->SetMassData(&data);
}

void BodyLink::AfterStep() {
    previous = current;
    current.position = Position();
    // A frozen angle is left alone, as the way through radians and back could change it slightly.
    if (!rigidbody.freezeRotation) current.degrees = body->GetAngle() * RadiansToDegrees;
    rigidbody.velocity = FromBox2D(body->GetLinearVelocity());
    rigidbody.angularVelocity = body->GetAngularVelocity() * RadiansToDegrees;
    ShowPose(1);
}

void BodyLink::ShowPose(float fraction) {
    // Takes over what the game wrote since the last call, which the lines below would otherwise
    // overwrite.
    FollowTransform();
    Transform& transform = rigidbody.GetTransform();
    // Previous x 2, current x 4 and fraction 0.25 give 4 + (2 - 4) * 0.75 = 2.5.
    transform.SetPosition(Lerp(current.position, previous.position, 1 - fraction));
    transform.SetWorldRotation(Lerp(current.degrees, previous.degrees, 1 - fraction));
    shown = TransformPose();
}

}  // namespace afterhours
