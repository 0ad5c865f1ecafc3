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
    // Closes off every cell that cannot be walked to from here.
    void KeepReachableFrom(Vec2 from);
    bool IsOpenAt(Vec2 position) const { return isFree.at(CellAt(position)); }

private:
    static constexpr int Width = 101;
    static constexpr int Height = 71;

    static Vec2 PositionOf(int cell);
    static int CellAt(Vec2 position);
    // Spreads out from a place until it comes within reach of another. Gives the last cell that it looked at.
    int Flood(Vec2 from, Vec2 to, float reach, std::vector<int>& cameFrom) const;

    std::vector<bool> isFree;
};

}  // namespace afterhours
