/*
 * Animates a cut-out picture by working out its pose from the elapsed time in every frame.
 * PlayDance swaps the pictures, starts the tune and runs DanceRoutine; StopDance undoes all three.
 * Poses are offsets from the rest pose cached in OnCreated, and the record of the last tune is
 * shared between dancers through Service.
 */
#include "game/cast/marbolt/MarboltDancePlayer.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "game/settings/AudioManager.h"

namespace afterhours {
namespace {

// The tune of the last dance that began anywhere.
struct ActiveDanceSfx {
    // A source goes back to the pool, so by now it may be playing something else.
    bool IsPlaying() const { return source && source->clip == clip && source->IsPlaying(); }

    Ref<AudioSource> source;
    Ref<AudioClip> clip;
};

// The sine is mapped from -1..1 to 0..1, so a swing begins halfway: from -25 to 25 gives 0 at 0
// radians and 25 a quarter cycle later.
float Swing(float from, float to, float radians) {
    return Lerp(from, to, 0.5f + 0.5f * std::sin(radians));
}

}  // namespace

void MarboltDancePlayer::Describe(Fields& fields) {
    fields("normalVisualRoot", normalVisualRoot)("danceVisualRoot", danceVisualRoot);
    fields("body", body)("leftLimb", leftLimb)("rightLimb", rightLimb)("turnRoot", turnRoot);
    fields("danceSfx", danceSfx)("danceSfxVolume", danceSfxVolume);
    fields("bodyMoveAmplitude", bodyMoveAmplitude)("bodyMoveSpeed", bodyMoveSpeed);
    fields("leftStartAngle", leftStartAngle)("leftEndAngle", leftEndAngle)("leftLimbSpeed", leftLimbSpeed);
    fields("rightStartAngle", rightStartAngle)("rightEndAngle", rightEndAngle)("rightLimbSpeed", rightLimbSpeed);
    fields("enableTurning", enableTurning)("turnInterval", turnInterval)("turnDuration", turnDuration);
}

void MarboltDancePlayer::OnCreated() {
    CacheBasePose();
    SetActive(danceVisualRoot, false);
}

void MarboltDancePlayer::PlayDance() {
    ShowDancer(true);
    PlayDanceSfx();
    RestartRoutine(dance, DanceRoutine());
}

void MarboltDancePlayer::StopDance() {
    // The routine stops first, so that no later frame poses the parts again after ResetPose.
    dance.Stop();
    StopDanceSfx();
    ResetPose();
    ShowDancer(false);
}

void MarboltDancePlayer::CacheBasePose() {
    // This fallback precedes the loop so that the turning root gets its rest pose cached as well.
    if (!turnRoot && danceVisualRoot) turnRoot = &danceVisualRoot->GetTransform();
    for (Transform* part : {body, leftLimb, rightLimb, turnRoot}) {
        if (part) basePose.push_back({part, RestPose::Of(*part)});
    }
}

void MarboltDancePlayer::ResetPose() const {
    for (const auto& [transform, rest] : basePose) {
        if (transform) rest.ApplyTo(*transform);
    }
}

void MarboltDancePlayer::ShowDancer(bool dancing) const {
    SetActive(normalVisualRoot, !dancing);
    SetActive(danceVisualRoot, dancing);
}

void MarboltDancePlayer::PlayDanceSfx() {
    if (!danceSfx) return;
    ActiveDanceSfx& active = Service<ActiveDanceSfx>();
    // The tune may belong to another dancer; pausing it keeps two dances from sounding at once.
    if (active.IsPlaying()) active.source->Pause();
    myDanceSfxSource = AudioManager::PlaySFX(danceSfx, danceSfxVolume);
    active = {myDanceSfxSource, danceSfx};
}

void MarboltDancePlayer::StopDanceSfx() {
    // Clearing the member makes a second stop do nothing. The clip is compared because the pooled
    // source may be playing another sound by now.
    AudioSource* source = std::exchange(myDanceSfxSource, nullptr);
    if (source && source->clip == danceSfx) source->Stop();
}

Routine MarboltDancePlayer::DanceRoutine() {
    for (float danceElapsed = 0;; danceElapsed += Time::Delta()) {
        Pose(danceElapsed);
        co_await NextFrame();
    }
}

void MarboltDancePlayer::Pose(float seconds) const {
    // The offsets below are added to the current values, so without this reset they would pile up
    // frame by frame.
    ResetPose();
    if (body) body->anchoredPosition.y += bodyMoveAmplitude * std::sin(seconds * bodyMoveSpeed);
    if (leftLimb) leftLimb->rotation += Swing(leftStartAngle, leftEndAngle, seconds * leftLimbSpeed);
    if (rightLimb) rightLimb->rotation += Swing(rightStartAngle, rightEndAngle, seconds * rightLimbSpeed);
    if (turnRoot && enableTurning) turnRoot->scale.x = std::abs(turnRoot->scale.x) * FacingAt(seconds);
}

// With 1.2 and 0.18 a period lasts 1.38 seconds. At 0.6 the result is 1, at 1.29 it is 0, halfway
// through the turn, and at 1.5, in the second period, it is -1. The two settings must not add up
// to zero, as their sum is a divisor.
float MarboltDancePlayer::FacingAt(float seconds) const {
    const float period = turnInterval + turnDuration;
    const float before = FloorToInt(seconds / period) % 2 == 0 ? 1 : -1;
    return Lerp(before, -before, InverseLerp(turnInterval, period, Repeat(seconds, period)));
}

}  // namespace afterhours
