/*
 * Plays a bubble's two stages in real time. Play records where it starts and whom it follows, then
 * starts PopAndFade, which changes scale, moveProgress, currentRise and alpha. OnLateUpdate turns
 * those values into a position, so it follows moving targets.
 */
#include "game/search/missedbus/WorldTextPop.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace afterhours {

void WorldTextPop::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup)("popDuration", popDuration)("popScaleCurve", popScaleCurve);
    fields("popMoveCurve", popMoveCurve)("stayDuration", stayDuration)("fadeDuration", fadeDuration);
    fields("riseDistance", riseDistance)("faceCamera", faceCamera);
}

void WorldTextPop::OnCreated() {
    if (!canvasGroup) canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    // Taken before a pop changes the scale, so a replay doesn't start from a half-grown size.
    originalScale = GetTransform().scale;
}

Vec2 WorldTextPop::Anchor::Position() const {
    return target ? target->Position() : fallback;
}

void WorldTextPop::Play(Transform& startTarget, Transform* followTarget, Vec2 finalWorldOffset) {
    start = {&startTarget, startTarget.Position()};
    follow = followTarget ? Anchor{followTarget, followTarget->Position()} : start;
    offset = finalWorldOffset;
    currentRise = 0;
    canvasGroup->alpha = 1;
    RestartRoutine(playRoutine, PopAndFade());
    // Places the bubble at once; it must come after RestartRoutine, as OnLateUpdate does nothing
    // without a routine.
    OnLateUpdate();
}

Routine WorldTextPop::PopAndFade() {
    const auto pop = [this](float t) {
        GetTransform().scale = originalScale * std::max(0.f, popScaleCurve.Evaluate(t));
        moveProgress = popMoveCurve.Evaluate(t);
    };
    co_await Animate(popDuration, pop, Clock::Real);
    GetTransform().scale = originalScale;
    moveProgress = 1;

    const float stay = std::max(stayDuration, 0.f);
    const float total = stay + std::max(fadeDuration, 0.f);
    const auto linger = [=, this](float t) {
        currentRise = riseDistance * SmoothStep(t);
        // With a stay of 0.55 and a fade of 0.25 seconds, alpha begins to drop at 0.55 and is 0.5
        // at 0.675.
        canvasGroup->alpha = 1 - InverseLerp(stay, total, t * total);
    };
    co_await Animate(total, linger, Clock::Real);
    canvasGroup->alpha = 0;
    Destroy(this);
}

void WorldTextPop::OnLateUpdate() {
    if (!playRoutine) return;
    // The offset belongs to the far end alone, so the bubble leaves from the start target itself.
    GetTransform().SetPosition(Lerp(start.Position(), follow.Position() + offset, moveProgress) + Vec2{0, currentRise});
    if (faceCamera && Camera::Main()) GetTransform().SetWorldRotation(Camera::Main()->GetTransform().WorldRotation());
}

}  // namespace afterhours
