#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace afterhours {

// Where one can walk in the search map as it stands now, on a grid of whole units.
class ParkMap {
public:
    ParkMap();

    // The cells from `from` to the first that is within `reach` of `to`; empty if there is no way.
    std::vector<Vec2> Route(Vec2 from, Vec2 to, float reach) const;

private:
    static constexpr int Width = 101;
    static constexpr int Height = 71;

    static Vec2 PositionOf(int cell);
    static int CellAt(Vec2 position);

    std::vector<bool> isFree;
};

}  // namespace afterhours
