/*
 * Plays the rush from a side: place the picture off screen, wait with the heartbeat, move in,
 * recoil, hold. The side was drawn beforehand and is read by both the start position and the
 * recoil, so they agree. The impact sound runs on a routine of its own, and its handle is kept so
 * that the clean-up can cancel it.
 */
#include "game/threats/sweeper/SweeperRandomSideIntrusion.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/settings/AudioManager.h"
#include "game/threats/Pause.h"

namespace afterhours {
namespace {

// How long he stands in the room before 岚舟 hits him.
constexpr float InterceptDelay = 0.2f;

}  // namespace

// The base call adds the shared fields, among them the visual, without which nothing plays.
void SweeperRandomSideIntrusion::Describe(Fields& fields) {
    SweeperIntrusionBase::Describe(fields);
    fields("targetAnchoredPosition", targetAnchoredPosition)("offscreenPadding", offscreenPadding);
    fields("preEnterDelay", preEnterDelay)("playHeartbeatBeforeEnter", playHeartbeatBeforeEnter);
    fields("preEnterHeartbeatSfx", preEnterHeartbeatSfx)("loopHeartbeatSfx", loopHeartbeatSfx);
    fields("heartbeatVolume", heartbeatVolume);
    fields("enterDuration", enterDuration)("enterCurve", enterCurve)("holdAfterEnter", holdAfterEnter);
    fields("enableOvershoot", enableOvershoot)("overshootDistance", overshootDistance);
    fields("overshootDuration", overshootDuration)("overshootCurve", overshootCurve);
    fields("settleDuration", settleDuration)("settleCurve", settleCurve);
    fields("playIntrusionSfx", playIntrusionSfx)("intrusionSfx", intrusionSfx);
    fields("sfxTimingOffset", sfxTimingOffset)("sfxVolume", sfxVolume);
}

SweeperIntrusionBase::EntryDirection SweeperRandomSideIntrusion::GetRandomDirection() {
    using enum EntryDirection;
    constexpr std::array Directions{Left, Right, Top, Bottom};
    return Random::Pick(Directions);
}

// Worked out from the timings here, not from the authored intercept time. The defaults give 0 +
// 0.08 + 0.2 = 0.28 seconds; entering, recoiling and settling take 0.18 and the hold lasts until
// 0.30, so the blow falls while he stands still.
float SweeperRandomSideIntrusion::GetDrellanInterceptTime() {
    return preEnterDelay + enterDuration + InterceptDelay;
}

Routine SweeperRandomSideIntrusion::PlayRoutine(Context* context) {
    // Only a position is given, so the scale goes back to {1, 1}.
    PlaceAt({GetOffscreenStartPosition(*context, lastDirection, targetAnchoredPosition, offscreenPadding)});
    if (preEnterDelay > 0) co_await WaitWithHeartbeat();

    // Counts its offset from the start of the rush, alongside the move. If the play ends first,
    // OnAfterPlay cancels the sound: with the default 0.30 seconds, an offset of 0.5 is never
    // heard.
    if (playIntrusionSfx) pendingIntrusionSfx = StartRoutine(PlayIntrusionSfxByTiming());
    co_await MoveAnchoredPosition(targetAnchoredPosition, enterDuration, &enterCurve);
    if (enableOvershoot && overshootDistance > 0) co_await Recoil();
    co_await Pause(holdAfterEnter, Clock::Real);
}

// The guard lives as long as this routine, so the heartbeat stops just before the rush. With no
// clip the wait is kept, in silence.
Routine SweeperRandomSideIntrusion::WaitWithHeartbeat() {
    AudioClip* clip = playHeartbeatBeforeEnter ? preEnterHeartbeatSfx.Get() : nullptr;
    const ScopeGuard heartbeat = PlayLoop(clip, loopHeartbeatSfx, heartbeatVolume);
    co_await RealSeconds(preEnterDelay);
}

Routine SweeperRandomSideIntrusion::PlayIntrusionSfxByTiming() {
    co_await Pause(sfxTimingOffset, Clock::Real);
    AudioManager::PlaySFX(intrusionSfx, sfxVolume);
}

Routine SweeperRandomSideIntrusion::Recoil() {
    // Back towards the side he came from: from the left, a distance of 36 puts him 36 to the left
    // of the target before he settles on it.
    const Vec2 back = targetAnchoredPosition - GetDirectionVector(lastDirection) * overshootDistance;
    co_await MoveAnchoredPosition(back, overshootDuration, &overshootCurve);
    co_await MoveAnchoredPosition(targetAnchoredPosition, settleDuration, &settleCurve);
}

void SweeperRandomSideIntrusion::CleanupAudioState() {
    pendingIntrusionSfx.Stop();
    StopLoop();
}

}  // namespace afterhours
