#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace afterhours {

// The air above one half of the court. It reports the shuttle coming and going, through events that all halves share.
class CourtSideDetector final : public Component, public TriggerListener {
public:
    // Tells whether it is the player's half.
    static Event<bool>& OnBallEnterSide();
    static Event<>& OnBallExitSide();

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool BallInside() const { return ballInside; }
    bool IsPlayerSide() const { return isPlayerSide; }

private:
    const char* Side() const { return isPlayerSide ? "玩家" : "AI"; }

    bool isPlayerSide = true;
    bool showDebugInfo = true;

    bool ballInside = false;
};

}  // namespace afterhours
