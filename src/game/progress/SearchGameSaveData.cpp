/*
 * Lists the keys and limits under which the map of a search day is stored. SearchGameSaveData
 * describes its two lists, whose elements describe themselves down to the coordinates.
 */
#include "game/progress/SearchGameSaveData.h"

#include "engine/core/Fields.h"
#include "game/settings/Reach.h"

namespace afterhours {

// The search day's map is a hundred units across.
void Vec2Data::Describe(Fields& fields) {
    fields("x", x, Within{-1000, 1000})("y", y, Within{-1000, 1000});
}

// The quoted keys are what save files contain. A member can be renamed freely, but a changed key
// would no longer match existing saves.
void ActivityPointSaveData::Describe(Fields& fields) {
    fields("prefabName", prefabName, Reach::Key)("position", position);
}

void ResourcePointSaveData::Describe(Fields& fields) {
    fields("position", position)("poolName", poolName, Reach::Key)("isNodeGraphPoint", isNodeGraphPoint);
    fields("nodeGraphName", nodeGraphName, Reach::Key)("isSearched", isSearched);
}

void SearchGameSaveData::Describe(Fields& fields) {
    fields("activityPoints", activityPoints, Reach::MapActivities.Once("prefabName"))("resourcePoints", resourcePoints,
                                                                                      Reach::MapPoints);
}

}  // namespace afterhours
