/*
 * Sets the cell size of the neighbouring grid from its number of members at each late update, so
 * with the default limit of 6 a seventh member brings the crowded size.
 */
#include "game/missions/RoomyGrid.h"

#include "engine/core/Fields.h"
#include "engine/ui/LayoutGroup.h"

namespace afterhours {

void RoomyGrid::Describe(Fields& fields) {
    fields("roomyUpTo", roomyUpTo)("roomyCellSize", roomyCellSize)("crowdedCellSize", crowdedCellSize);
}

void RoomyGrid::OnLateUpdate() {
    auto* grid = Get<GridLayout>();
    if (grid) grid->cellSize = std::ssize(grid->Members()) <= roomyUpTo ? roomyCellSize : crowdedCellSize;
}

}  // namespace afterhours
