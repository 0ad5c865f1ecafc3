/*
 * Moves the shuttle between its states through two values, currentHolder and isInPlay. SetHolder
 * pins a kinematic body to a serve point, Release and Serve free it with the pull on, and
 * ResetBall frees it with the pull off. Each fixed step then follows the holder, applies the pull
 * and brings back a stray shuttle. OnCreated has to run first, since it stores the body the rest
 * works on.
 */
#include "game/badminton/court/BallController.h"

#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/badminton/players/PlayerController.h"

namespace afterhours {

void BallController::Describe(Fields& fields) {
    fields("gravity", gravity)("holdOffset", holdOffset)("ballCollider", ballCollider);
    fields("predictionTimeStep", predictionTimeStep)("maxPredictionTime", maxPredictionTime);
    fields("maxPredictionPoints", maxPredictionPoints)("groundDetectorLayer", groundDetectorLayer);
    fields("ballRadius", ballRadius);
}

void BallController::OnCreated() {
    body = &Owner().GetOrAdd<Rigidbody>();
    body->mass = 0.1f;
    body->drag = 0.2f;
    body->angularDrag = 0.1f;
    if (!ballCollider) ballCollider = Get<Collider>();
    Owner().tag = BallTag;
}

void BallController::OnFixedUpdate() {
    constexpr float Bounds = 20;
    FollowHolder();
    if (isInPlay) body->AddForce({0, gravity});

    const Vec2 position = body->Position();
    // The limit is a square around the origin. At x = 21 the shuttle is put back at (0, 0), at
    // rest and out of play.
    if (std::abs(position.x) <= Bounds && std::abs(position.y) <= Bounds) return;
    body->Teleport({});
    body->angularVelocity = 0;
    ResetBall();
}

void BallController::FollowHolder() {
    if (!currentHolder) return;
    const auto* player = currentHolder->Owner().GetInParents<PlayerController>();
    // Mirrors the offset for a player facing left, so (0.5, 1) becomes (-0.5, 1). A holder with no
    // player above it counts as facing right.
    const float forward = !player || player->FacingRight() ? 1 : -1;
    body->Teleport(currentHolder->Position() + Vec2{holdOffset.x * forward, holdOffset.y});
}

void BallController::SetHolder(Transform& holder) {
    currentHolder = &holder;
    isInPlay = false;
    body->velocity = {};
    body->isKinematic = true;
    FollowHolder();
}

void BallController::SetFree(bool inPlay) {
    currentHolder = nullptr;
    isInPlay = inPlay;
    body->isKinematic = false;
    if (ballCollider) ballCollider->SetEnabled(true);
}

void BallController::Release() {
    SetFree(true);
}

void BallController::Serve(Vec2 direction, float force) {
    // Freed first, because a kinematic body would not respond to the impulse.
    Release();
    body->AddImpulse(direction * force);
}

void BallController::ResetBall() {
    body->velocity = {};
    SetFree(false);
}

BallMovementInfo BallController::GetMovementInfo() const {
    const auto [position, velocity] = CurrentFlight();
    // The time to the apex leaves drag out: rising at 4.9 with a gravity of -9.8 gives 0.5.
    const bool isAscending = velocity.y > 0;
    return {
        .position = position,
        .velocity = velocity,
        .isInPlay = isInPlay,
        .isBeingHeld = IsBeingHeld(),
        .speed = velocity.Length(),
        .isAscending = isAscending,
        .timeToApex = isAscending ? velocity.y / std::abs(gravity) : 0,
    };
}

}  // namespace afterhours
