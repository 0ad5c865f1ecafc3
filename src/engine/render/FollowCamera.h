#pragma once

#include <optional>

#include "engine/scene/Transform.h"

namespace afterhours {

// Moves its own object after a target, and with it the camera on that object or else the main camera.
class FollowCamera final : public Component {
public:
    // After every other late update, when the target has come to rest for this frame.
    static constexpr int ExecutionOrder = 10000;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    // The next frame starts on the target instead of gliding there.
    void Snap() { lastGoal.reset(); }

    Ref<Transform> target;
    Vec2 offset;
    float lensSize = 5;          // The camera's orthographic size.
    float damping = 0.5f;        // Seconds to make up 99% of the way.
    std::optional<Rect> bounds;  // The view stays within this part of the world.

private:
    Vec2 Follow(Vec2 position);
    Vec2 Confine(Vec2 position) const;

    std::optional<Vec2> lastGoal;
    Ref<Transform> lastTarget;
};

}  // namespace afterhours
