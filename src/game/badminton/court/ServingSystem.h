#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class AudioClip;
class BallController;
class PlayerController;

// Hands the shuttle to the server, keeps both players off the net meanwhile, and launches it at a random angle.
class ServingSystem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(BallController& ball);
    void SetupServe(const PlayerController& server);
    void PerformServe(const PlayerController& server);
    void EndServe();
    void SetServeBoundariesActive(bool active);
    void ResetServingSystem();
    Vec2 CalculateServeDirection(bool facingRight) const;
    bool IsServingActive() const { return currentServePosition != nullptr; }

private:
    float servePower = 8;
    Vec2 serveAngleRange{15, 45};
    Ref<Transform> playerServePosition;
    Ref<Transform> aiServePosition;
    Ref<SceneObject> serveBoundaryCollider1;
    Ref<SceneObject> serveBoundaryCollider2;
    Ref<AudioClip> serveSound;

    Ref<BallController> ballController;
    Ref<Transform> currentServePosition;
};

}  // namespace afterhours
