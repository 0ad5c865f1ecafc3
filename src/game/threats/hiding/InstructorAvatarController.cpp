/*
 * Acts out a finished search plan: the instructor deals with the hall, then walks to the drawn
 * spots and knocks their victims off the screen. PlaySearchSequence awaits SearchSpot for a stop,
 * which awaits Strike for a victim, and the figure's gliding is done by MoveTo, so only one
 * movement runs at a time. OnCreated has to come first, since it fills in missing references and
 * records the pose that Face and the resets use.
 */
#include "game/threats/hiding/InstructorAvatarController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Opacity.h"
#include "game/night/students/DraggableStudent.h"
#include "game/settings/AudioManager.h"
#include "game/threats/Pause.h"
#include "game/threats/hiding/HidingSpot.h"

namespace afterhours {
namespace {

constexpr float ShortestWalk = 0.01f;

}  // namespace

void InstructorAvatarController::Voice::Play(AudioClip* clip) const {
    if (useRandomPitch) {
        AudioManager::PlaySFXRandomPitch(clip, volume, minPitch, maxPitch);
    } else {
        AudioManager::PlaySFX(clip, volume);
    }
}

void InstructorAvatarController::Describe(Fields& fields) {
    fields("avatarRect", avatarRect)("avatarCanvasGroup", avatarCanvasGroup)("hideWhenIdle", hideWhenIdle);
    fields("resetToRecordedPoseOnSequenceStart", resetToRecordedPoseOnSequenceStart);
    fields("resetToRecordedPoseOnSequenceEnd", resetToRecordedPoseOnSequenceEnd);
    fields("originalFrontFacesRight", originalFrontFacesRight);
    fields("figure", figure)("walkPicture", walkPicture)("strikePicture", strikePicture);
    fields("initialApproachDuration", initialApproachDuration)("preferHallAsInitialTarget", preferHallAsInitialTarget);
    fields("walkSpeed", walkSpeed)("walkCurve", walkCurve)("betweenSpotsDelay", betweenSpotsDelay);
    fields("betweenVictimsDelay", betweenVictimsDelay)("emptySpotPause", emptySpotPause);
    fields("windupBackDistance", windupBackDistance)("windupDuration", windupDuration)("windupCurve", windupCurve);
    fields("windupHoldDuration", windupHoldDuration)("recoverDuration", recoverDuration)("recoverCurve", recoverCurve);
    fields("strikeForwardDistance", strikeForwardDistance);
    fields("strikeDuration", strikeDuration)("strikeCurve", strikeCurve);
    fields("studentFlyDuration", studentFlyDuration)("studentFlyArcHeight", studentFlyArcHeight);
    fields("studentFlyVerticalOffset", studentFlyVerticalOffset)("studentFlySpinDegrees", studentFlySpinDegrees);
    fields("studentFlyCurve", studentFlyCurve)("offscreenMargin", offscreenMargin);
    fields("destroyCaughtStudentOnFinish", destroyCaughtStudentOnFinish);
    DescribeSounds(fields);
}

void InstructorAvatarController::DescribeSounds(Fields& fields) {
    fields("walkLoopSource", walkLoopSource)("walkLoopClip", walkLoopClip)("walkVolume", walkVolume);
    fields("strikeClip", strikeClip)("strikeVolume", strikeVoice.volume);
    fields("useRandomPitchForStrike", strikeVoice.useRandomPitch);
    fields("strikeMinPitch", strikeVoice.minPitch)("strikeMaxPitch", strikeVoice.maxPitch);
    fields("caughtClips", caughtClips)("caughtClipFallback", caughtClipFallback)("caughtVolume", caughtVoice.volume);
    fields("useRandomPitchForCaught", caughtVoice.useRandomPitch);
    fields("caughtMinPitch", caughtVoice.minPitch)("caughtMaxPitch", caughtVoice.maxPitch);
}

void InstructorAvatarController::OnCreated() {
    if (!avatarRect) avatarRect = &GetTransform();
    if (!avatarCanvasGroup) avatarCanvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    // Recorded before anything moves or turns the figure, as Face takes its size from this pose
    // and the resets return to it.
    recordedPose = {avatarRect->anchoredPosition, avatarRect->scale, avatarRect->rotation};

    // An authored source wins, then one from AudioManager, and a component on this object is the
    // last resort. The later code can therefore call the source without a check.
    if (!walkLoopSource) walkLoopSource = AudioManager::CreateExternalLoopSFXSource(this, "InstructorWalkLoopSource");
    if (!walkLoopSource) walkLoopSource = &Owner().GetOrAdd<AudioSource>();
    AudioManager::RouteSourceToSFXGroup(walkLoopSource);
    walkLoopSource->loop = true;
    walkLoopSource->clip = walkLoopClip;
    walkLoopSource->volume = walkVolume;
    if (hideWhenIdle) HideAvatarImmediate();
}

// The target and the plan are taken by value, so they stay alive while the routine is suspended.
// Only `struck` belongs to the caller.
Routine InstructorAvatarController::PlaySearchSequence(Ref<Transform> entryTarget, SearchPlan plan, Students* struck) {
    ShowAvatarImmediate();
    if (resetToRecordedPoseOnSequenceStart) ResetToRecordedPoseImmediate();

    // With a hall in the plan, the approach ends there instead of at the entry target. If the
    // preference is off, the hall is searched from wherever the approach ended.
    if (preferHallAsInitialTarget && plan.hall) entryTarget = &plan.hall->spot->SearchWalkTarget();
    if (entryTarget) co_await WalkTo(entryTarget->Position(), initialApproachDuration);
    if (plan.hall) co_await SearchSpot(*plan.hall, struck);

    for (const SearchPlan::Stop& stop : plan.walked) {
        if (!stop.spot) continue;
        const Vec2 target = stop.spot->SearchWalkTarget().Position();
        // The duration follows from the distance, so the pace is even: 1000 units at a speed of
        // 500 take 2. The floor of 1 prevents a division by zero.
        co_await WalkTo(target, Distance(avatarRect->Position(), target) / std::max(walkSpeed, 1.f));
        co_await SearchSpot(stop, struck);
        // Addresses are compared, which works because the loop runs by reference. No pause follows
        // the last stop.
        if (&stop != &plan.walked.back()) co_await Pause(betweenSpotsDelay);
    }

    if (resetToRecordedPoseOnSequenceEnd) ResetToRecordedPoseImmediate();
    if (hideWhenIdle) HideAvatarImmediate();
}

Routine InstructorAvatarController::SearchSpot(SearchPlan::Stop stop, Students* struck) {
    Face(stop.spot->SearchFacingTarget().Position());
    // A stop without victims still takes a moment, rather than being left as soon as it is
    // reached.
    if (stop.victims.empty()) co_await Pause(emptySpotPause);

    for (const Ref<DraggableStudent>& victim : stop.victims) {
        // Earlier strikes take time, and a portrait may have been destroyed since the plan was
        // made.
        if (!victim) continue;
        // The student is noted and the portrait leaves the spot before the strike, while the
        // portrait surely exists. The spot's label thus drops as the blow begins, and the portrait
        // may be destroyed afterwards.
        struck->push_back(victim->studentRef);
        stop.spot->DetachStudentForSearch(victim);
        co_await Strike(victim);
        if (destroyCaughtStudentOnFinish) Destroy(victim);
        if (&victim != &stop.victims.back()) co_await Pause(betweenVictimsDelay);
    }
}

Routine InstructorAvatarController::Strike(Ref<DraggableStudent> victim) {
    // The moves are all measured from this point, so the wind-up doesn't shorten the blow and the
    // figure ends where it began. With the default distances, from x 400 towards a victim on the
    // right it goes to 368, then 485, then back to 400; towards the left it goes to 432, then 315.
    const Vec2 origin = avatarRect->Position();
    const float direction = Face(victim->GetTransform().Position());
    co_await MoveTo(origin - Vec2{direction * windupBackDistance, 0}, windupDuration, &windupCurve);
    co_await Pause(windupHoldDuration);

    strikeVoice.Play(strikeClip);
    ShowPicture(strikePicture);
    co_await MoveTo(origin + Vec2{direction * strikeForwardDistance, 0}, strikeDuration, &strikeCurve);

    caughtVoice.Play(PickCaughtClip());
    const Vec2 landing = LandingPoint(victim->GetTransform().Position(), direction);
    // The flight is awaited, so the strike picture and the forward position last until it ends.
    // The sign of the direction also turns the spin.
    co_await victim->PlayCaughtFlyOut(RootCanvasOf(Owner()), landing, studentFlyDuration, studentFlyArcHeight,
                                      direction * studentFlySpinDegrees, studentFlyCurve);
    ShowPicture(walkPicture);
    co_await MoveTo(origin, recoverDuration, &recoverCurve);
}

AudioClip* InstructorAvatarController::PickCaughtClip() const {
    // Empty entries are removed from a copy, which leaves the authored list as it is. The fallback
    // is used only if nothing remains.
    std::vector<Ref<AudioClip>> present = caughtClips;
    std::erase(present, nullptr);
    return present.empty() ? caughtClipFallback : Random::Pick(present);
}

// The portrait flies the way the blow goes and lands beyond that edge by the margin: with the
// default of 220, a blow to the left ends at x -220.
Vec2 InstructorAvatarController::LandingPoint(Vec2 victimPosition, float direction) const {
    return {direction > 0 ? ScreenSize.x + offscreenMargin : -offscreenMargin,
            victimPosition.y + studentFlyVerticalOffset};
}

Routine InstructorAvatarController::WalkTo(Vec2 target, float duration) {
    // A walk this short would only start and cut off the footsteps, so neither the sound nor the
    // facing changes.
    if (Distance(avatarRect->Position(), target) <= ShortestWalk) co_return;
    Face(target);
    if (walkLoopClip) walkLoopSource->Play();
    co_await MoveTo(target, duration, &walkCurve);
    walkLoopSource->Stop();
}

// The curve is held by pointer and must outlast the routine, which holds for the members passed in
// here.
Routine InstructorAvatarController::MoveTo(Vec2 target, float duration, const Curve* curve) {
    const auto move = [=, this, from = avatarRect->Position()](float t) {
        // Unclamped, so a curve that goes below 0 or above 1 can carry the figure past either end.
        avatarRect->SetPosition(LerpUnclamped(from, target, curve->Evaluate(t)));
    };
    co_await Animate(duration, move);
    // Sets the exact end point, even if the curve doesn't finish at 1.
    avatarRect->SetPosition(target);
}

float InstructorAvatarController::Face(Vec2 point) {
    const bool toTheRight = point.x >= avatarRect->Position().x;
    // The width comes from the recorded pose and not from the current scale, which an earlier call
    // may have mirrored. A recorded width of 0 would make the figure vanish, so 1 is used.
    const float width = Approximately(recordedPose.scale.x, 0) ? 1 : std::abs(recordedPose.scale.x);
    // A negative width mirrors the picture. If it was drawn facing right and the recorded width is
    // 1, a point on the left gives -1.
    avatarRect->scale = {toTheRight == originalFrontFacesRight ? width : -width, recordedPose.scale.y};
    return toTheRight ? 1 : -1;
}

void InstructorAvatarController::ShowPicture(Picture* picture) {
    // Without an authored picture the figure keeps the one it has.
    if (figure && picture) figure->picture = picture;
}

void InstructorAvatarController::ShowAvatarImmediate() {
    Owner().SetActive(true);
    SetOpacity(avatarCanvasGroup, 1);
}

void InstructorAvatarController::HideAvatarImmediate() {
    if (walkLoopSource) walkLoopSource->Stop();
    // Only the opacity changes, and the object stays active.
    SetOpacity(avatarCanvasGroup, 0);
}

void InstructorAvatarController::ResetToRecordedPoseImmediate() {
    if (!avatarRect) return;
    avatarRect->anchoredPosition = recordedPose.position;
    avatarRect->scale = recordedPose.scale;
    avatarRect->rotation = recordedPose.rotation;
}

}  // namespace afterhours
