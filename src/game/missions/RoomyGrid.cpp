#include "game/missions/RoomyGrid.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Ui.h"

namespace afterhours {

void RoomyGrid::Describe(Fields& fields) {
    fields("roomyUpTo", roomyUpTo)("roomyCellSize", roomyCellSize)("crowdedCellSize", crowdedCellSize);
}

void RoomyGrid::OnLateUpdate() {
    const auto cells = std::ranges::count_if(Owner().Children(), [](const SceneObject* child) {
        const auto* element = child->Get<LayoutElement>();
        return !element || !element->ignoreLayout;
    });
    Get<GridLayout>()->cellSize = cells <= roomyUpTo ? roomyCellSize : crowdedCellSize;
}

}  // namespace afterhours
