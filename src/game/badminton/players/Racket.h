#pragma once

#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "game/badminton/players/ForceModifier.h"

namespace afterhours {

class AudioClip;

enum class SwingDirection { Clockwise, CounterClockwise };

// Swings about its pivot and hits the shuttle the first time it is in reach. How far the swing has got by then decides
// the direction and the strength. Angles are those seen on screen, however the player is mirrored.
class Racket final : public Component, public TriggerListener {
public:
    static bool IsAngleInRange(float angle, float start, float end);
    static Vec2 AngleToVector3(float degrees) { return Vec2{1, 0}.Rotated(degrees); }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override { originalSwingDuration = swingDuration; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Initialize(bool ownerFacesRight);
    // Ignored until the last swing is back at rest.
    void Swing(Vec2 ballPosition, ForceModifier modifier = ForceModifier::Default());
    void Swing(Vec2 ballPosition, float xOffset, float yOffset) { Swing(ballPosition, {1, 1, xOffset, yOffset}); }
    void SwingWithMultiplier(Vec2 ballPosition, float x, float y) { Swing(ballPosition, {x, y, 0, 0}); }
    // The same motion without a hit, to go with a serve.
    void Flourish();
    void SetSwingDuration(float seconds);

    // The shuttle's position, if it is in reach.
    std::optional<Vec2> HasBallNearby() const;
    float GetBallAngle(Vec2 position) const;
    bool IsAngleInClockwiseZone(float angle) const;
    float GetSwingCurveValue(float progress) const { return swingCurve.Evaluate(progress); }

    float InitialAngle() const { return initialAngle; }
    float ClockwiseSwingAngle() const { return clockwiseSwingAngle; }
    float CounterClockwiseSwingAngle() const { return counterClockwiseSwingAngle; }
    bool IsSwinging() const { return static_cast<bool>(swing); }
    bool CanSwing() const { return !swing; }
    bool FacingRight() const { return facingRight; }
    bool HasBallInTrigger() const { return ballInTrigger != nullptr; }
    float OriginalSwingDuration() const { return originalSwingDuration; }
    float CurrentSwingDuration() const { return swingDuration; }

    // Tells where the shuttle was.
    Event<Vec2> onHit;

private:
    float TargetAngle(SwingDirection direction) const;
    void SetAngle(float degrees);
    Routine SwingRoutine(SwingDirection direction, ForceModifier modifier);
    Routine ReturnToRest(float fromAngle);
    Routine FlourishRoutine();

    // RacketHit.cpp
    bool TryHit(SwingDirection direction, float progress, const ForceModifier& modifier);
    Vec2 HitDirection(SwingDirection direction, float progress) const;
    void PlayHitSound(float strength) const;

    float initialAngle = -45;
    float clockwiseSwingAngle = 120;
    float counterClockwiseSwingAngle = 120;
    float swingDuration = 0.4f;
    Curve swingCurve = Curve::EaseInOut();
    float clockwiseStartAngle = 45;
    float clockwiseEndAngle = 225;
    Ref<Collider> racketTrigger;
    float baseHitForce = 12;
    float maxHitForce = 18;
    std::vector<Ref<AudioClip>> hitSounds;
    float baseHitVolume = 0.7f;
    float volumeForceMultiplier = 0.5f;
    float minHitVolume = 0.3f;
    float maxHitVolume = 1;
    bool enableHitSounds = true;

    bool facingRight = true;
    float originalSwingDuration = 0;
    Ref<Collider> ballInTrigger;
    RoutineHandle swing;
    RoutineHandle flourish;
};

}  // namespace afterhours
