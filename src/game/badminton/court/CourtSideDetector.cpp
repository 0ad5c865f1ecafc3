/*
 * Turns trigger contacts into one event for each change of ballInside. A listener learns the half
 * on entry, while the exit event carries nothing.
 */
#include "game/badminton/court/CourtSideDetector.h"

#include "engine/core/Fields.h"
#include "engine/core/Service.h"
#include "game/badminton/court/BallController.h"

namespace afterhours {
namespace {

struct SideEvents {
    Event<bool> entered;
    Event<> left;
};

}  // namespace

Event<bool>& CourtSideDetector::OnBallEnterSide() {
    return Service<SideEvents>().entered;
}

Event<>& CourtSideDetector::OnBallExitSide() {
    return Service<SideEvents>().left;
}

void CourtSideDetector::Describe(Fields& fields) {
    fields("isPlayerSide", isPlayerSide)("showDebugInfo", showDebugInfo);
}

void CourtSideDetector::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so other colliders leave the flag alone. The exchange then sets it
    // while reading it, and a repeated enter raises nothing.
    if (!other.HasTag(BallTag) || std::exchange(ballInside, true)) return;
    OnBallEnterSide().Raise(isPlayerSide);
    if (showDebugInfo) Log::Info("[CourtDetector] 球进入{0}半区", Side());
}

void CourtSideDetector::OnTriggerExit(Collider& other) {
    if (!other.HasTag(BallTag) || !std::exchange(ballInside, false)) return;
    OnBallExitSide().Raise();
    if (showDebugInfo) Log::Info("[CourtDetector] 球离开{0}半区", Side());
}

}  // namespace afterhours
