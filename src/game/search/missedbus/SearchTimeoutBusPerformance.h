#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "game/search/missedbus/ActorState.h"

namespace afterhours {

class SpriteRenderer;

// Drives the bus off without the player: red, shaking and ever faster, until it is stopped.
class SearchTimeoutBusPerformance final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisabled() override { StopPerformance(); }

    void Play();
    // The bus stays where it has got to.
    void StopPerformance();

    Transform* Root() const { return busRoot; }
    Vec2 MoveDirection() const { return moveDirection; }
    bool IsMoving() const { return static_cast<bool>(moveRoutine); }

private:
    bool HasVisual() const { return busVisualRoot && busVisualRoot != busRoot; }
    Routine Drive();

    Ref<Transform> busRoot;
    Ref<Transform> busVisualRoot;
    Ref<Transform> directionPoint;
    Vec2 fallbackDirection{1, 0};
    float startSpeed = 4;
    float acceleration = 1;
    bool rotateToDirection = false;
    Color alertColor = Color::Red;
    float shakeAmplitude = 0.05f;
    float shakeFrequency = 24;

    std::optional<ActorState> before;
    std::vector<std::pair<Ref<SpriteRenderer>, Color>> originalColors;
    Vec2 visualOrigin;
    Vec2 moveDirection{1, 0};
    RoutineHandle moveRoutine;
};

}  // namespace afterhours
