#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace afterhours {

class Label;

// The floor of one half of the court. It reports a landing once the shuttle has lain on it for long enough.
class GroundDetector final : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnDisabled() override { contactRoutine.Stop(); }
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsBallInContact() const { return ballIsInContact; }
    float CurrentContactTime() const { return ballIsInContact ? Time::Now() - contactStartTime : 0; }
    float RequiredContactTime() const { return requiredContactTime; }
    float WaitTime() const { return waitTime; }

    // Tells whether this is the player's half.
    Event<bool> OnBallLanded;

private:
    const char* Side() const { return isPlayerSide ? "玩家" : "AI"; }
    Routine CheckContact();
    Routine AwaitLanding();

    bool isPlayerSide = true;
    float requiredContactTime = 1;
    bool requireContinuousContact = true;
    float waitTime = 0.5f;
    Ref<Label> debugLabel;  // If set, it shows the contact's timer.

    bool ballIsInContact = false;
    bool isCheckingContact = false;
    float contactStartTime = 0;
    RoutineHandle contactRoutine;
    Ref<SceneObject> contactingBall;
};

}  // namespace afterhours
