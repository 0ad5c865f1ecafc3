/*
 * Carries a touch of the floor through to the OnBallLanded report in a single routine. If
 * continuous contact is required, the routine first waits out requiredContactTime; it then freezes
 * the shuttle for waitTime, restores the body's kinematic state and raises the event. Leaving the
 * floor stops the routine, so a short bounce reports nothing. With the default times a landing is
 * reported about 1.5 seconds after the touch.
 */
#include "game/badminton/court/GroundDetector.h"

#include "engine/core/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "game/badminton/court/BallController.h"

namespace afterhours {

void GroundDetector::Describe(Fields& fields) {
    fields("isPlayerSide", isPlayerSide)("requiredContactTime", requiredContactTime);
    fields("requireContinuousContact", requireContinuousContact)("waitTime", waitTime)("debugLabel", debugLabel);
}

void GroundDetector::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(BallTag)) return;
    Log::Info("球开始接触{0}半场地面", Side());
    contactingBall = &other.Owner();
    ballIsInContact = true;
    contactStartTime = Time::Now();
    RestartRoutine(contactRoutine, requireContinuousContact ? CheckContact() : AwaitLanding());
}

void GroundDetector::OnTriggerExit(Collider& other) {
    if (contactingBall != &other.Owner()) return;
    Log::Info("球离开{0}半场地面", Side());
    // Read before ballIsInContact is cleared, since CurrentContactTime would give 0 afterwards.
    // The flag is set only while contact is being timed, so the message does not appear once the
    // freeze has begun.
    if (std::exchange(isCheckingContact, false)) {
        Log::Info("球在{0}半场接触时间不足（{1:F2}/{2} 秒），回合继续", Side(), CurrentContactTime(),
                  requiredContactTime);
    }
    ballIsInContact = false;
    contactingBall = nullptr;
    contactRoutine.Stop();
}

Routine GroundDetector::CheckContact() {
    Log::Info("开始检查球在{0}半场的持续接触，需要持续 {1} 秒", Side(), requiredContactTime);
    isCheckingContact = true;
    co_await Until([this] { return CurrentContactTime() >= requiredContactTime; });
    isCheckingContact = false;
    Log::Info("球已在{0}半场持续接触 {1:F2} 秒，开始等待流程", Side(), CurrentContactTime());
    co_await AwaitLanding();
}

Routine GroundDetector::AwaitLanding() {
    Log::Info("开始等待流程，将球设置为静态状态，等待 {0} 秒", waitTime);
    const Ref<Rigidbody> body = contactingBall ? contactingBall->Get<Rigidbody>() : nullptr;
    // Remembered so that the restore does not free a body that was kinematic before.
    const bool wasKinematic = body && body->isKinematic;
    if (body) {
        body->velocity = {};
        body->angularVelocity = 0;
        body->isKinematic = true;
        Log::Info("球已设置为静态状态");
    }
    co_await Seconds(waitTime);
    Log::Info("等待时间结束，恢复球的状态");
    if (body) {
        body->isKinematic = wasKinematic;
        Log::Info("球状态已恢复");
    }
    // Raised after the restore, so a listener that hands the shuttle to a new holder does not have
    // its kinematic setting overwritten.
    OnBallLanded.Raise(isPlayerSide);
    Log::Info("球落在{0}半场", Side());
}

void GroundDetector::OnLateUpdate() {
    if (!debugLabel) return;
    debugLabel->SetEnabled(ballIsInContact);
    debugLabel->color = isPlayerSide ? Color::Blue : Color::Red;
    debugLabel->text =
        Format("{0}半场: {1:F1}/{2:F1}s (等待:{3:F1}s)", Side(), CurrentContactTime(), requiredContactTime, waitTime);
}

}  // namespace afterhours
