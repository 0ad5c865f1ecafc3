#include "playtest/bots/ParkMap.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace afterhours {

ParkMap::ParkMap() : isFree(Width * Height) {
    // Wide enough that no thin fence fits between two free cells.
    constexpr float Clearance = 0.65f;
    constexpr LayerMask Obstacles = LayerMask::Of(1) | LayerMask::Of(2);
    for (int cell = Width; cell < Width * (Height - 1); ++cell) {
        isFree[cell] = !Physics::OverlapCircle(PositionOf(cell), Clearance, Obstacles, Triggers::Skip);
    }
}

Vec2 ParkMap::PositionOf(int cell) {
    const int column = cell % Width - Width / 2;
    const int row = cell / Width - Height / 2;
    return {static_cast<float>(column), static_cast<float>(row)};
}

int ParkMap::CellAt(Vec2 position) {
    return (RoundToInt(position.y) + Height / 2) * Width + RoundToInt(position.x) + Width / 2;
}

std::vector<Vec2> ParkMap::Route(Vec2 from, Vec2 to, float reach) const {
    const int start = CellAt(from);
    std::vector<int> cameFrom(isFree.size(), -1);
    std::vector<int> queue{cameFrom.at(start) = start};
    for (size_t next = 0; next < queue.size(); ++next) {
        const int cell = queue[next];
        if (Distance(PositionOf(cell), to) <= reach) {
            std::vector<Vec2> route{PositionOf(cell)};
            for (int back = cell; back != start;) route.push_back(PositionOf(back = cameFrom[back]));
            std::ranges::reverse(route);
            return route;
        }
        for (const auto& [across, up] :
             {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const int neighbour = cell + across + up * Width;
            const bool cutsCorner = across != 0 && up != 0 && !(isFree[cell + across] && isFree[cell + up * Width]);
            if (cutsCorner || !isFree[neighbour] || cameFrom[neighbour] >= 0) continue;
            cameFrom[neighbour] = cell;
            queue.push_back(neighbour);
        }
    }
    return {};
}

}  // namespace afterhours
