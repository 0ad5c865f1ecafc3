/*
 * Drives the bus in a straight line on real time, with its sprites tinted and its visual child
 * shaking. Play fixes the direction, records what it is about to change and starts the Drive
 * routine, which has no end of its own. StopPerformance stops that routine before it restores the
 * shake offset, colours and physics state; the filled snapshot in before tells it that there is
 * something to restore.
 */
#include "game/search/missedbus/SearchTimeoutBusPerformance.h"

#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace afterhours {

void SearchTimeoutBusPerformance::Describe(Fields& fields) {
    fields("busRoot", busRoot)("busVisualRoot", busVisualRoot)("directionPoint", directionPoint);
    fields("fallbackDirection", fallbackDirection)("startSpeed", startSpeed)("acceleration", acceleration);
    fields("rotateToDirection", rotateToDirection)("alertColor", alertColor);
    fields("shakeAmplitude", shakeAmplitude)("shakeFrequency", shakeFrequency);
}

void SearchTimeoutBusPerformance::Play() {
    if (IsMoving() || !busRoot) return;
    const Vec2 heading = directionPoint ? directionPoint->Position() - busRoot->Position() : fallbackDirection;
    // A direction point closer than about 0.03 units gives no usable heading, so the bus then goes
    // right.
    moveDirection = heading.SquaredLength() > 0.001f ? heading.Normalized() : Vec2{1, 0};
    if (rotateToDirection) busRoot->SetWorldRotation(moveDirection.Degrees());
    if (HasVisual()) visualOrigin = busVisualRoot->LocalPosition();

    before.emplace(busRoot->Owner()).TakeOver();
    for (SpriteRenderer* sprite : busRoot->Owner().GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        // The tint keeps each sprite's own alpha, so see-through parts stay see-through, and the
        // old colour is stored in the same step.
        originalColors.emplace_back(sprite, std::exchange(sprite->color, alertColor.WithAlpha(sprite->color.a)));
    }
    moveRoutine = StartRoutine(Drive());
}

Routine SearchTimeoutBusPerformance::Drive() {
    // Out of step with the sideways shake, so that the two never settle into a line.
    constexpr float VerticalRate = 1.37f;
    for (float speed = startSpeed, elapsed = 0;;) {
        const float delta = Time::Delta(Clock::Real);
        elapsed += delta;
        // Speed grows before the move and without limit: from 4 with an acceleration of 1 it is 9
        // after five seconds.
        speed += delta * acceleration;
        busRoot->SetPosition(busRoot->Position() + moveDirection * (speed * delta));
        const Vec2 shake{std::sin(elapsed * shakeFrequency), std::cos(elapsed * shakeFrequency * VerticalRate)};
        // Set from the resting place and not added to the last offset, so the shake cannot drift.
        // HasVisual rules out the root itself, whose driving this would overwrite.
        if (HasVisual()) busVisualRoot->SetLocalPosition(visualOrigin + shake * shakeAmplitude);
        co_await NextFrame();
    }
}

void SearchTimeoutBusPerformance::StopPerformance() {
    if (!before) return;
    moveRoutine.Stop();
    // Emptying before as it is used makes a second call, such as the one from OnDisabled, do
    // nothing.
    std::exchange(before, std::nullopt)->GiveBack();
    if (HasVisual()) busVisualRoot->SetLocalPosition(visualOrigin);
    for (const auto& [sprite, color] : std::exchange(originalColors, {})) {
        if (sprite) sprite->color = color;
    }
}

}  // namespace afterhours
