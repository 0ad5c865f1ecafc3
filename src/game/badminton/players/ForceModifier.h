#pragma once

#include "engine/core/Math.h"

namespace afterhours {

class Fields;

// Shapes the force of a hit: each axis is scaled, then shifted.
struct ForceModifier {
    static constexpr ForceModifier Default() { return {}; }

    void Describe(Fields& fields);
    constexpr Vec2 Apply(Vec2 force) const {
        return {force.x * xMultiplier + xOffset, force.y * yMultiplier + yOffset};
    }

    float xMultiplier = 1;
    float yMultiplier = 1;
    float xOffset = 0;
    float yOffset = 0;
};

}  // namespace afterhours
