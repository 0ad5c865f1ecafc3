#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/night/students/RestPose.h"

namespace afterhours {

class AudioClip;
class AudioSource;

// Swaps 獾獾's standing picture for a cut-out one that bobs, swings its arms and turns round until it is stopped.
class MarboltDancePlayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override { StopDance(); }

    void PlayDance();
    void StopDance();

private:
    struct Part {
        Ref<Transform> transform;
        RestPose rest;
    };

    void CacheBasePose();
    void ResetPose() const;
    void ShowDancer(bool dancing) const;
    void PlayDanceSfx();
    void StopDanceSfx();
    Routine DanceRoutine();
    void Pose(float seconds) const;
    // From 1, facing front, to -1, facing back.
    float FacingAt(float seconds) const;

    Ref<SceneObject> normalVisualRoot;
    Ref<SceneObject> danceVisualRoot;
    Ref<Transform> body;
    Ref<Transform> leftLimb;
    Ref<Transform> rightLimb;
    Ref<Transform> turnRoot;  // The dancing picture, if unset.
    Ref<AudioClip> danceSfx;
    float danceSfxVolume = 1;
    // Speeds are in radians a second, angles in degrees.
    float bodyMoveAmplitude = 18;
    float bodyMoveSpeed = 4;
    float leftStartAngle = -25;
    float leftEndAngle = 25;
    float leftLimbSpeed = 4;
    float rightStartAngle = 25;
    float rightEndAngle = -25;
    float rightLimbSpeed = 4;
    bool enableTurning = true;
    float turnInterval = 1.2f;
    float turnDuration = 0.18f;

    std::vector<Part> basePose;
    RoutineHandle dance;
    Ref<AudioSource> myDanceSfxSource;
};

}  // namespace afterhours
