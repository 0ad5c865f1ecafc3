#pragma once

#include "engine/scene/Transform.h"

namespace afterhours {

// Where something stood before it began to shake.
struct RestPose {
    static RestPose Of(const Transform& transform) {
        return {transform.anchoredPosition, transform.scale, transform.rotation};
    }

    void ApplyTo(Transform& transform) const {
        transform.anchoredPosition = position;
        transform.scale = scale;
        transform.rotation = rotation;
    }

    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
};

}  // namespace afterhours
