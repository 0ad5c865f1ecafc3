#include "engine/render/FollowCamera.h"

#include "engine/render/Camera.h"

namespace afterhours {
namespace {

constexpr float TimeConstantsTo99Percent = 4.605f;

float ConfineAxis(float center, float halfView, float low, float high) {
    return high - low < 2 * halfView ? (low + high) / 2 : Clamp(center, low + halfView, high - halfView);
}

}  // namespace

void FollowCamera::Describe(Fields& fields) {
    fields("target", target)("offset", offset)("lensSize", lensSize)("damping", damping)("bounds", bounds);
}

void FollowCamera::OnLateUpdate() {
    Transform& own = GetTransform();
    own.SetPosition(Confine(target ? Follow(own.Position()) : own.Position()));
    Camera* camera = Get<Camera>() ? Get<Camera>() : Camera::Main();
    if (!camera) return;
    camera->orthographicSize = lensSize;
    camera->GetTransform().SetPosition(own.Position());
}

// Solves the chase exactly for a goal that moved evenly during the frame. Chasing only where the goal ended up would
// make the lag depend on each frame's length, which shows as judder.
Vec2 FollowCamera::Follow(Vec2 position) {
    const Vec2 goal = target->Position() + offset;
    const std::optional<Vec2> previous = std::exchange(lastGoal, goal);
    const bool sameTarget = std::exchange(lastTarget, target).Get() == target.Get();
    if (!previous || damping <= 0) return goal;
    const float elapsed = Time::Delta() * TimeConstantsTo99Percent / damping;
    if (elapsed <= 0) return position;
    const Vec2 start = sameTarget ? *previous : goal;
    return goal + (position - start) * std::exp(-elapsed) + (goal - start) * (std::expm1(-elapsed) / elapsed);
}

Vec2 FollowCamera::Confine(Vec2 position) const {
    if (!bounds) return position;
    return {ConfineAxis(position.x, lensSize * ScreenSize.x / ScreenSize.y, bounds->min.x, bounds->Max().x),
            ConfineAxis(position.y, lensSize, bounds->min.y, bounds->Max().y)};
}

}  // namespace afterhours
