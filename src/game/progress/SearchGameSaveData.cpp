#include "game/progress/SearchGameSaveData.h"

#include "engine/core/Fields.h"

namespace afterhours {

void Vec2Data::Describe(Fields& fields) {
    fields("x", x)("y", y);
}

void ActivityPointSaveData::Describe(Fields& fields) {
    fields("prefabName", prefabName)("position", position);
}

void ResourcePointSaveData::Describe(Fields& fields) {
    fields("position", position)("poolName", poolName)("isNodeGraphPoint", isNodeGraphPoint);
    fields("nodeGraphName", nodeGraphName)("isSearched", isSearched);
}

void SearchGameSaveData::Describe(Fields& fields) {
    fields("activityPoints", activityPoints)("resourcePoints", resourcePoints);
}

}  // namespace afterhours
