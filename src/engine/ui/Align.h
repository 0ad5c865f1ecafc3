/*
 * Maps nine alignments to points of a unit square by their place in the enum.
 */
#pragma once

#include "engine/core/Math.h"

namespace afterhours {

// PointOf divides by three, so these must stay row by row from the top: Right is 5, column 2 and
// row 1, the point (1, 0.5).
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the bottom left to (1, 1).
constexpr Vec2 PointOf(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

}  // namespace afterhours
