#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace afterhours {

class Collider;
class GroundDetector;
class Rigidbody;

inline constexpr std::string_view BallTag = "Ball";

struct BallMovementInfo {
    Vec2 position;
    Vec2 velocity;
    bool isInPlay = false;
    bool isBeingHeld = false;
    float speed = 0;
    bool isAscending = false;
    float timeToApex = 0;
};

// The shuttle. It is held at a serve point, in play under a pull of its own, or parked.
class BallController final : public Component {
public:
    struct Arrival {
        Vec2 position;
        float time = 0;
    };

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFixedUpdate() override;
    // The holder is drawn between steps, and a held shuttle keeps up with it.
    void OnLateUpdate() override { FollowHolder(); }

    void SetHolder(Transform& holder);
    void Release();
    void Serve(Vec2 direction, float force);
    void ResetBall();

    bool IsInPlay() const { return isInPlay; }
    bool IsBeingHeld() const { return currentHolder != nullptr; }
    Transform* CurrentHolder() const { return currentHolder; }
    BallMovementInfo GetMovementInfo() const;

    // The predictions take `gravity` for an acceleration, whereas the flight takes it for a force.
    std::vector<Vec2> GetPredictedTrajectory() const;
    Vec2 GetPredictedPosition(float futureTime) const;
    std::optional<Arrival> GetTimeToReachX(float targetX) const;
    // -1 if it will not land.
    float GetTimeToLanding() const;
    GroundDetector* PredictLandingSide() const;

private:
    struct Flight {
        Vec2 position;
        Vec2 velocity;
    };

    void FollowHolder();
    void SetFree(bool inPlay);

    // BallPrediction.cpp
    Flight CurrentFlight() const;
    Flight Advance(Flight flight, float step) const;
    bool SweepsFloor(Vec2 from, Vec2 to) const;
    Vec2 ExactContactPoint(Vec2 from, Vec2 to) const;

    float gravity = -9.8f;
    Vec2 holdOffset{0.5f, 1};
    Ref<Collider> ballCollider;
    float predictionTimeStep = 0.1f;
    float maxPredictionTime = 3;
    int maxPredictionPoints = 50;
    LayerMask groundDetectorLayer = LayerMask::All();
    float ballRadius = 0.1f;

    Ref<Rigidbody> body;
    Ref<Transform> currentHolder;
    bool isInPlay = false;
};

}  // namespace afterhours
