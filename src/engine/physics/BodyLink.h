#pragma once

#include "engine/physics/Box2D.h"
#include "engine/physics/Rigidbody.h"

namespace afterhours {

// Keeps a Rigidbody, its transform and its Box2D body in step.
class BodyLink {
public:
    BodyLink(b2World& world, Rigidbody& rigidbody);
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;
    ~BodyLink();

    Rigidbody& GetRigidbody() const { return rigidbody; }
    b2Body& Body() const { return *body; }
    Vec2 Position() const { return FromBox2D(body->GetPosition()); }

    // Takes over the transform's position or rotation if the game has written it.
    void FollowTransform();
    void Teleport(Vec2 position);
    void BeforeStep();
    void AfterStep();
    // Puts the transform between the poses before (0) and after (1) the last step.
    void ShowPose(float fraction);

private:
    struct Pose {
        Vec2 position;
        float degrees = 0;
    };

    Pose TransformPose() const;
    void ApplyMass();

    Rigidbody& rigidbody;
    b2Body* body;
    Pose previous;
    Pose current;
    Pose shown;  // What the transform read when it was last written or followed.
};

}  // namespace afterhours
