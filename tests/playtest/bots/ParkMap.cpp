/*
 * Samples the physics world once into a grid of free and blocked cells, then answers walking
 * questions by breadth-first search. Flood does the searching and records for each cell the one it
 * was reached from; Route follows that trail back to make a path, and KeepReachableFrom uses it to
 * close what was not reached. Obstacles that move after construction are not noticed.
 */
#include "playtest/bots/ParkMap.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace afterhours {
namespace {

// Straight steps come before diagonal ones, so they are tried first from each cell.
constexpr std::pair<int, int> Directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

ParkMap::ParkMap() : isFree(Width * Height) {
    // Wide enough that no thin fence fits between two free cells.
    constexpr float Clearance = 0.65f;
    constexpr LayerMask Obstacles = LayerMask::Of(1) | LayerMask::Of(2);
    // The bottom and top rows are skipped and stay blocked, so a flood from an inner row never
    // steps below or above the grid.
    for (int cell = Width; cell < Width * (Height - 1); ++cell) {
        isFree[cell] = !Physics::OverlapCircle(PositionOf(cell), Clearance, Obstacles, Triggers::Skip);
    }
}

Vec2 ParkMap::PositionOf(int cell) {
    // The world's origin lies in the middle: cell 3585 is column 50 of row 35, which gives (0, 0),
    // and cell 0 gives (-50, -35).
    const int column = cell % Width - Width / 2;
    const int row = cell / Width - Height / 2;
    return {static_cast<float>(column), static_cast<float>(row)};
}

int ParkMap::CellAt(Vec2 position) {
    return (RoundToInt(position.y) + Height / 2) * Width + RoundToInt(position.x) + Width / 2;
}

int ParkMap::Flood(Vec2 from, Vec2 to, float reach, std::vector<int>& cameFrom) const {
    // -1 marks a cell not yet reached. The start is entered as its own predecessor, which is how
    // Route knows where to stop.
    cameFrom.assign(isFree.size(), -1);
    std::vector<int> queue{cameFrom.at(CellAt(from)) = CellAt(from)};
    for (size_t next = 0; next < queue.size(); ++next) {
        const int cell = queue[next];
        if (Distance(PositionOf(cell), to) <= reach) return cell;
        for (const auto& [across, up] : Directions) {
            const int neighbour = cell + across + up * Width;
            if (cameFrom[neighbour] >= 0 || !isFree[neighbour]) continue;
            // A diagonal step needs both cells beside it free, or the walker would catch on a
            // corner.
            if (across != 0 && up != 0 && !(isFree[cell + across] && isFree[cell + up * Width])) continue;
            cameFrom[neighbour] = cell;
            queue.push_back(neighbour);
        }
    }
    // The queue ran dry, so this cell is out of reach of the target. Route must therefore measure
    // the distance again.
    return queue.back();
}

std::vector<Vec2> ParkMap::Route(Vec2 from, Vec2 to, float reach) const {
    std::vector<int> cameFrom;
    int cell = Flood(from, to, reach, cameFrom);
    if (Distance(PositionOf(cell), to) > reach) return {};
    std::vector<Vec2> route{PositionOf(cell)};
    while (cameFrom[cell] != cell) route.push_back(PositionOf(cell = cameFrom[cell]));
    std::ranges::reverse(route);
    return route;
}

void ParkMap::KeepReachableFrom(Vec2 from) {
    std::vector<int> cameFrom;
    // No distance is as small as -1, so the flood never stops early and covers all that can be
    // reached.
    Flood(from, from, -1, cameFrom);
    for (size_t cell = 0; cell < isFree.size(); ++cell) isFree[cell] = cameFrom[cell] >= 0;
}

}  // namespace afterhours
