#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class AudioClip;
class AudioSource;
class DraggableStudent;

// Moves the helicopter: in along a curve, nose first, back the way it came, or spinning away to nothing.
class HelicopterEntrance final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDisabled() override { StopAllHelicopterMotion(); }

    void PlayEntranceForHideSequence();
    void PlayEntranceAnimationOnly() { Start(FlyIn()); }
    void PlayFlyBackAnimation() { Start(FlyBack()); }
    void PlayCrashAnimation();
    bool IsAnimating() const { return static_cast<bool>(animation); }
    void StopAllHelicopterMotion();

    void AttachPassengersPreserveWorldPosition(const std::vector<DraggableStudent*>& passengers) const;
    void SnapToEntranceStartPose() { SnapTo(0); }
    void SnapToIdlePose() { SnapTo(1); }

private:
    enum class Course { Inward, Outward };

    void Start(Routine manoeuvre);
    Routine FlyIn();
    Routine FlyBack();
    Routine Crash();
    // `along` runs from 0 at the start of the curve to 1 at its end.
    void SnapTo(float along);
    void PlaceAt(float along, Course course);

    Ref<Transform> helicopterRoot;
    Ref<Transform> rotor;
    Vec2 startPosition{800, -500};
    Vec2 cornerPosition{800, 0};
    Vec2 endPosition;
    float moveDuration = 1.5f;
    float rotorSpeed = -1500;
    float spriteAngleOffset = 0;
    bool isSideView = false;  // It is then mirrored for the way back, which it would otherwise fly upside down.
    float flyBackDuration = 0.8f;
    float crashDuration = 0.6f;
    float crashEndScale = 0.1f;
    float crashRotations = 3;
    Ref<AudioClip> rotorSound;
    Ref<AudioClip> crashSound;
    float soundVolume = 1;

    RoutineHandle animation;
    Ref<AudioSource> rotorSource;
};

}  // namespace afterhours
