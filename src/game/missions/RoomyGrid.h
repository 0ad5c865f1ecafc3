#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

// Gives the grid beside it larger cells while it has few of them.
class RoomyGrid : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    int roomyUpTo = 6;
    Vec2 roomyCellSize;
    Vec2 crowdedCellSize;
};

}  // namespace afterhours
