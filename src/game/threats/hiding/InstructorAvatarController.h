#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/threats/hiding/SearchPlan.h"

namespace afterhours {

class AudioClip;
class AudioSource;
class CanvasGroup;
class Image;
class InteractableStudent;
class Picture;

// The instructor on the hiding panel. He decides nothing: he walks the search plan and sends each victim flying.
// Distances are in screen units, so that a search takes as long in every window.
class InstructorAvatarController final : public Component {
public:
    using Students = std::vector<Ref<InteractableStudent>>;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    // The students are added to `struck`, which must outlast the routine, in the order in which they fly.
    Routine PlaySearchSequence(Ref<Transform> entryTarget, SearchPlan plan, Students* struck);
    void ShowAvatarImmediate();
    void HideAvatarImmediate();
    void ResetToRecordedPoseImmediate();

private:
    // How a clip is played.
    struct Voice {
        void Play(AudioClip* clip) const;

        float volume = 1;
        bool useRandomPitch = false;
        float minPitch = 0.95f;
        float maxPitch = 1.05f;
    };

    struct Pose {
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
    };

    Routine SearchSpot(SearchPlan::Stop stop, Students* struck);
    Routine Strike(Ref<DraggableStudent> victim);
    Routine WalkTo(Vec2 target, float duration);
    Routine MoveTo(Vec2 target, float duration, const Curve* curve);
    Vec2 LandingPoint(Vec2 victimPosition, float direction) const;
    // +1 for a point at or right of the figure, else -1.
    float Face(Vec2 point);
    void ShowPicture(Picture* picture);
    void DescribeSounds(Fields& fields);
    AudioClip* PickCaughtClip() const;

    Ref<Transform> avatarRect;
    Ref<CanvasGroup> avatarCanvasGroup;
    bool hideWhenIdle = true;
    bool resetToRecordedPoseOnSequenceStart = true;
    bool resetToRecordedPoseOnSequenceEnd = true;
    bool originalFrontFacesRight = true;
    Ref<Image> figure;
    Ref<Picture> walkPicture;
    Ref<Picture> strikePicture;

    float initialApproachDuration = 5;
    bool preferHallAsInitialTarget = true;
    float walkSpeed = 500;
    float betweenSpotsDelay = 0.08f;
    float betweenVictimsDelay = 0.04f;
    float emptySpotPause = 0.12f;
    Curve walkCurve = Curve::EaseInOut();

    float windupBackDistance = 32;
    float windupDuration = 0.14f;
    float windupHoldDuration = 0.04f;
    float strikeForwardDistance = 85;
    float strikeDuration = 0.06f;
    float recoverDuration = 0.1f;
    Curve windupCurve = Curve::EaseInOut();
    Curve strikeCurve = Curve::EaseInOut();
    Curve recoverCurve = Curve::EaseInOut();

    float studentFlyDuration = 0.32f;
    float studentFlyArcHeight = 90;
    float studentFlyVerticalOffset = 40;
    float studentFlySpinDegrees = 540;
    float offscreenMargin = 220;
    bool destroyCaughtStudentOnFinish = true;
    Curve studentFlyCurve = Curve::EaseInOut();

    Ref<AudioSource> walkLoopSource;
    Ref<AudioClip> walkLoopClip;
    float walkVolume = 1;
    Ref<AudioClip> strikeClip;
    Voice strikeVoice;
    std::vector<Ref<AudioClip>> caughtClips;
    Ref<AudioClip> caughtClipFallback;
    Voice caughtVoice;

    Pose recordedPose;
};

}  // namespace afterhours
