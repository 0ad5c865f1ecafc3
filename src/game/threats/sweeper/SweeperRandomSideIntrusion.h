/*
 * Holds the settings and the state of a rush from a random side. PreparePlayRuntime must run
 * before each play, since it draws the side that the whole play uses. Sound is cleaned up before a
 * play, after it, and when the component is disabled.
 */
#pragma once

#include "game/threats/sweeper/SweeperIntrusionBase.h"

namespace afterhours {

// After a few heartbeats the sweeper rushes in from any of the four sides, and recoils a little.
class SweeperRandomSideIntrusion final : public SweeperIntrusionBase {
public:
    void Describe(Fields& fields) override;

    void OnDisabled() override { CleanupAudioState(); }
    void PreparePlayRuntime() override { lastDirection = GetRandomDirection(); }
    // Always the visual; the intercept target authored in the base is not consulted.
    Transform* ResolveDrellanInterceptTarget() const override { return visual; }
    float GetDrellanInterceptTime() override;

private:
    static EntryDirection GetRandomDirection();

    void OnBeforePlay() override { CleanupAudioState(); }
    Routine PlayRoutine(Context* context) override;
    void OnAfterPlay() override { CleanupAudioState(); }
    Routine WaitWithHeartbeat();
    Routine PlayIntrusionSfxByTiming();
    Routine Recoil();
    void CleanupAudioState();

    Vec2 targetAnchoredPosition;
    float offscreenPadding = 260;
    // At zero the wait is skipped, and the heartbeat with it.
    float preEnterDelay = 0;
    bool playHeartbeatBeforeEnter = true;
    Ref<AudioClip> preEnterHeartbeatSfx;
    bool loopHeartbeatSfx = true;
    float heartbeatVolume = 1;

    float enterDuration = 0.08f;
    Curve enterCurve = Curve::EaseInOut();
    float holdAfterEnter = 0.12f;
    bool enableOvershoot = true;
    // At zero or below there is no recoil.
    float overshootDistance = 36;
    float overshootDuration = 0.04f;
    float settleDuration = 0.06f;
    Curve overshootCurve = Curve::EaseInOut();
    Curve settleCurve = Curve::EaseInOut();

    bool playIntrusionSfx = true;
    Ref<AudioClip> intrusionSfx;
    float sfxTimingOffset = 0;
    float sfxVolume = 1;

    // Stands only until the first draw.
    EntryDirection lastDirection = EntryDirection::Left;
    // Kept so that a sound still waiting for its offset can be cancelled.
    RoutineHandle pendingIntrusionSfx;
};

}  // namespace afterhours
