#include "game/progress/SearchGameSaveData.h"

#include "engine/core/Fields.h"
#include "game/settings/Reach.h"

namespace afterhours {

// The search day's map is a hundred units across.
void Vec2Data::Describe(Fields& fields) {
    fields("x", x, Within{-1000, 1000})("y", y, Within{-1000, 1000});
}

void ActivityPointSaveData::Describe(Fields& fields) {
    fields("prefabName", prefabName)("position", position);
}

void ResourcePointSaveData::Describe(Fields& fields) {
    fields("position", position)("poolName", poolName)("isNodeGraphPoint", isNodeGraphPoint);
    fields("nodeGraphName", nodeGraphName)("isSearched", isSearched);
}

void SearchGameSaveData::Describe(Fields& fields) {
    fields("activityPoints", activityPoints, Reach::RoomObjects)("resourcePoints", resourcePoints, Reach::RoomObjects);
}

}  // namespace afterhours
