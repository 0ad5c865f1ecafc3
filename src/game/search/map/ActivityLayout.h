#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/progress/SearchGameSaveData.h"

namespace afterhours {

class ActivityPoint;

struct SpawnPose {
    void Describe(Fields& fields);

    Vec2 position;
    float rotation = 0;
};

// An activity's template, and the places where it may stand.
struct ActivitySpawnEntry {
    void Describe(Fields& fields);
    ActivityPoint* Activity() const;

    Template prefab;
    std::vector<SpawnPose> spawnPoses;
};

// Both create the day's activities. Without any entries they give those that already stand in the scene.
std::vector<Ref<ActivityPoint>> GenerateRandomActivityPoints(std::vector<ActivitySpawnEntry> entries, int count);
std::vector<Ref<ActivityPoint>> RebuildActivityPointsAtPositions(const std::vector<ActivitySpawnEntry>& entries,
                                                                 const std::vector<ActivityPointSaveData>& records);

}  // namespace afterhours
