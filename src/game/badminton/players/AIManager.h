#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class BadmintonGame;
class PlayerController;

// A simpler opponent that never smashes, for a court whose owner wants to drive the opponent itself.
class AIManager final : public Component {
public:
    void Describe(Fields& fields) override;

    // The opponent already knows the shuttle.
    void Initialize(PlayerController& opponent, BadmintonGame& match);
    // For the owner to call every frame.
    void UpdateAI();
    void ResetAI();

private:
    bool MayServe() const;
    void PerformServe();
    void Play();

    float serveDelay = 1.5f;
    float swingDistance = 1.5f;
    float followDeadZone = 0.5f;

    Ref<PlayerController> aiPlayer;
    Ref<BadmintonGame> gameManager;
    RoutineHandle pendingServe;
};

}  // namespace afterhours
