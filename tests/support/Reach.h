#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Survey.h"

namespace afterhours {

// A phone rounds its corners and keeps its gestures along the edges, and a fingertip is wide.
constexpr float EdgeMargin = 32;
constexpr float SmallestTarget = 88;

// What can be tapped now but lies too near an edge or is too small for a finger. A catcher that covers the whole
// screen, so that a tap anywhere reads on, is neither.
inline std::vector<std::string> BadTargets() {
    const Rect safe{{EdgeMargin, EdgeMargin}, ScreenSize - Vec2{EdgeMargin, EdgeMargin} * 2};
    std::vector<std::string> bad;
    for (const auto& [object, point] : Survey::TapTargets()) {
        const std::optional<Rect> bounds = Survey::VisibleBounds(*object);
        if (!bounds || bounds->size == ScreenSize) continue;
        const bool small = bounds->size.x < SmallestTarget || bounds->size.y < SmallestTarget;
        if (small || bounds->Intersection(safe) != *bounds) {
            bad.push_back(Format("@{0} {1:F0}x{2:F0} at {3:F0},{4:F0}", object->Name(), bounds->size.x, bounds->size.y,
                                 bounds->min.x, ScreenSize.y - bounds->Max().y));
        }
    }
    return bad;
}

}  // namespace afterhours
