/*
 * Records the shuttle's position at each fixed step while it is in play, turns the picture along
 * its velocity each frame, and draws the recorded points as dots that grow larger and more opaque
 * towards the newest.
 */
#include "game/badminton/looks/ShuttleFigure.h"

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/scene/Transform.h"
#include "game/badminton/court/BallController.h"

namespace afterhours {

void ShuttleFigure::Describe(Fields& fields) {
    fields("ball", ball)("dot", dot)("trailColor", trailColor)("trailWidth", trailWidth);
    fields("trailSteps", trailSteps)("trailOrder", trailOrder);
}

void ShuttleFigure::OnFixedUpdate() {
    // Dropping the whole trail keeps the next flight from being joined to the last one.
    if (!ball->IsInPlay()) return trail.clear();
    trail.push_back(GetTransform().Position());
    if (std::ssize(trail) > trailSteps) trail.pop_front();
}

void ShuttleFigure::OnLateUpdate() {
    constexpr float CorkDown = -90;
    constexpr float SlowestFlight = 0.5f;
    constexpr float TurnRate = 30;
    const BallMovementInfo flight = ball->GetMovementInfo();
    float& angle = GetTransform().rotation;
    if (flight.isBeingHeld) angle = CorkDown;
    // At 0.5 or slower the angle stays as it was, since a velocity near zero gives no steady
    // direction.
    if (flight.speed > SlowestFlight) angle = LerpAngle(angle, flight.velocity.Degrees(), TurnRate * Time::Delta());
}

void ShuttleFigure::Draw(DrawList& list) const {
    float freshness = 0;
    for (Vec2 point : trail) {
        // Four points give 0.25, 0.5, 0.75 and 1. The oldest dot then has a quarter of the alpha
        // but, through the square root, half the width.
        freshness += 1 / static_cast<float>(trail.size());
        const Paint paint{trailColor.WithAlpha(trailColor.a * freshness), dot, nullptr};
        list.AddQuad({}, Rect::Around(point, Vec2{trailWidth, trailWidth} * std::sqrt(freshness)), paint);
    }
}

}  // namespace afterhours
