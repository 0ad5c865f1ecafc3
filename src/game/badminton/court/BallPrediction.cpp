// Where the shuttle will be, by a simple model of its flight.
#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/badminton/court/BallController.h"
#include "game/badminton/court/GroundDetector.h"

namespace afterhours {
namespace {

// A path that sinks this low counts as having missed the floor, which ends a search before its
// time runs out.
constexpr float LowestHeight = -5;

}  // namespace

BallController::Flight BallController::CurrentFlight() const {
    return {body->Position(), body->velocity};
}

// Gravity changes the velocity, drag scales the result, and that new velocity moves the position.
// With a step of 0.1, gravity -9.8 and drag 0.2, a velocity of (2, 1) becomes (2, 0.02) times
// 0.98, about (1.96, 0.02).
BallController::Flight BallController::Advance(Flight flight, float step) const {
    const Vec2 velocity = (flight.velocity + Vec2{0, gravity * step}) * (1 - body->drag * step);
    return {flight.position + velocity * step, velocity};
}

// Sweeps the whole way instead of testing the end, so a fast shuttle cannot step over a thin
// floor. Only the hit that the cast returns is examined; if it has no GroundDetector, the answer
// is false.
bool BallController::SweepsFloor(Vec2 from, Vec2 to) const {
    const auto hit =
        Physics::CircleCast(from, ballRadius, (to - from).Normalized(), Distance(from, to), groundDetectorLayer);
    return hit && hit->collider->Get<GroundDetector>();
}

// Expects a segment that SweepsFloor accepts. Each halving keeps the part where contact begins, so
// ten of them narrow a length of 1 to about 0.001.
Vec2 BallController::ExactContactPoint(Vec2 from, Vec2 to) const {
    constexpr int Halvings = 10;
    Vec2 middle;
    for (int halving = 0; halving < Halvings; ++halving) {
        middle = (from + to) / 2;
        (SweepsFloor(from, middle) ? to : from) = middle;
    }
    return middle;
}

std::vector<Vec2> BallController::GetPredictedTrajectory() const {
    if (!isInPlay) return {};
    Flight flight = CurrentFlight();
    std::vector points{flight.position};
    // With the default values time is the tighter limit: about 30 steps of 0.1 reach 3 seconds,
    // well below 50 points.
    for (float time = 0; time < maxPredictionTime && std::ssize(points) < maxPredictionPoints;
         time += predictionTimeStep) {
        flight = Advance(flight, predictionTimeStep);
        const bool lands = SweepsFloor(points.back(), flight.position);
        points.push_back(lands ? ExactContactPoint(points.back(), flight.position) : flight.position);
        if (lands || flight.position.y <= LowestHeight) break;
    }
    return points;
}

GroundDetector* BallController::PredictLandingSide() const {
    const std::vector<Vec2> points = GetPredictedTrajectory();
    if (points.size() < 2) return nullptr;
    // At contact the centre is still about a radius above the floor, so the search reaches twice
    // as far. It also covers a path that ended without landing, which usually finds nothing.
    for (const Collider* collider : Physics::OverlapCircleAll(points.back(), 2 * ballRadius, groundDetectorLayer)) {
        if (auto* zone = collider->Get<GroundDetector>()) return zone;
    }
    return nullptr;
}

float BallController::GetTimeToLanding() const {
    if (!isInPlay) return -1;
    Flight flight = CurrentFlight();
    for (float time = 0; time < maxPredictionTime; time += predictionTimeStep) {
        const Vec2 from = std::exchange(flight, Advance(flight, predictionTimeStep)).position;
        // Rounded up to the end of the step: contact during the third step of 0.1 gives 0.3.
        if (SweepsFloor(from, flight.position)) return time + predictionTimeStep;
        if (flight.position.y <= LowestHeight) break;
    }
    return -1;
}

Vec2 BallController::GetPredictedPosition(float futureTime) const {
    Flight flight = CurrentFlight();
    // The last step is cut to what is left: with a fixed step of 0.02, a time of 0.05 takes 0.02,
    // 0.02 and 0.01.
    for (float left = futureTime; isInPlay && left > 0; left -= Time::FixedDelta) {
        flight = Advance(flight, std::min(left, Time::FixedDelta));
    }
    return flight.position;
}

std::optional<BallController::Arrival> BallController::GetTimeToReachX(float targetX) const {
    constexpr float SlowestApproach = 0.1f;
    Flight flight = CurrentFlight();
    if (!isInPlay || std::abs(flight.velocity.x) < SlowestApproach) return std::nullopt;
    const bool movesRight = flight.velocity.x > 0;
    // Equal values mean the target lies behind. Moving right at x = 3 towards 1 compares true with
    // true; moving left at 1 towards 3 compares false with false.
    if (movesRight == (flight.position.x >= targetX)) return std::nullopt;
    for (float time = 0; time < maxPredictionTime; time += predictionTimeStep) {
        flight = Advance(flight, predictionTimeStep);
        const float x = flight.position.x;
        if (movesRight ? x >= targetX : x <= targetX) return Arrival{flight.position, time + predictionTimeStep};
    }
    return std::nullopt;
}

}  // namespace afterhours
