/*
 * Compares the parent's position with that of the last frame and picks picture, facing and hop
 * from the difference.
 */
#include "game/search/player/WalkingFigure.h"

#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace afterhours {

void WalkingFigure::Describe(Fields& fields) {
    fields("sprite", sprite)("standing", standing)("strides", strides);
    fields("stridesPerSecond", stridesPerSecond)("hopHeight", hopHeight);
}

void WalkingFigure::OnEnabled() {
    // Movement made while disabled must not count as a step.
    lastPosition = GetTransform().Parent()->Position();
}

void WalkingFigure::OnLateUpdate() {
    constexpr float SlowestWalk = 0.5f;
    const Vec2 position = GetTransform().Parent()->Position();
    const Vec2 step = position - std::exchange(lastPosition, position);
    // Half a unit per second, turned into a distance per frame so that the frame rate doesn't
    // matter.
    const float smallestStep = SlowestWalk * Time::Delta(Clock::Real);
    const bool isWalking = step.Length() > smallestStep && !strides.empty();

    phase = isWalking ? phase + Time::Delta(Clock::Real) * stridesPerSecond : 0;
    sprite->picture = isWalking ? strides[FloorToInt(phase) % strides.size()] : standing;
    // Standing still or moving straight up keeps the last facing.
    if (std::abs(step.x) > smallestStep) sprite->flipX = step.x < 0;
    // Touches the ground at even phases and peaks at odd ones, so one hop spans two strides; at
    // rest phase 0 gives height 0.
    GetTransform().anchoredPosition.y = hopHeight * std::abs(std::sin(Pi * phase / 2));
}

}  // namespace afterhours
