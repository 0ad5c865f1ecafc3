/*
 * Creates the day's activities, either drawn at random from the spawn entries or put back from
 * saved records. Both ways end in Place, which copies an entry's template and returns the
 * ActivityPoint inside it. An empty entry list makes both return what already stands in the scene.
 */
#include "game/search/map/ActivityLayout.h"

#include <ranges>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Ranges.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/search/map/ActivityPoint.h"

namespace afterhours {

namespace {

using Points = std::vector<Ref<ActivityPoint>>;

Points ActivitiesOfTheScene() {
    const auto found = FindAll<ActivityPoint>();
    return {found.begin(), found.end()};
}

// Needs an entry whose Activity() is not null, since the name is read from it unchecked. The
// random path filters such entries out, and the restoring path gets its entries from
// FindActivityPrefabByName, which skips them.
ActivityPoint* Place(const ActivitySpawnEntry& entry, SpawnPose pose, const std::string& suffix) {
    SceneObject* object = Instantiate(entry.prefab, nullptr, [&](SceneObject& copy) {
        copy.SetName(Format("Activity_{0}_{1}", entry.Activity()->ActivityName(), suffix));
        copy.GetTransform().SetPosition(pose.position);
        copy.GetTransform().rotation = pose.rotation;
    });
    return object->GetInChildren<ActivityPoint>(Inactive::Include);
}

// Returns a pointer into `entries`, valid only while that vector is left alone. The first match
// wins, and an empty name matches nothing, not even an entry whose own name is empty.
const ActivitySpawnEntry* FindActivityPrefabByName(const std::vector<ActivitySpawnEntry>& entries,
                                                   const std::string& name) {
    for (const ActivitySpawnEntry& entry : entries) {
        if (!name.empty() && entry.Activity() && entry.Activity()->ActivityName() == name) return &entry;
    }
    return nullptr;
}

}  // namespace

void SpawnPose::Describe(Fields& fields) {
    fields("position", position)("rotation", rotation);
}

void ActivitySpawnEntry::Describe(Fields& fields) {
    fields("prefab", prefab)("spawnPoses", spawnPoses);
}

ActivityPoint* ActivitySpawnEntry::Activity() const {
    return prefab ? prefab->GetInChildren<ActivityPoint>(Inactive::Include) : nullptr;
}

// Takes its own copy of the entries because it filters and shuffles them. Taking from the front of
// the shuffled list uses each entry at most once: five valid entries and a count of 3 give three
// activities, a count of 10 gives five.
Points GenerateRandomActivityPoints(std::vector<ActivitySpawnEntry> entries, int count) {
    if (entries.empty()) return ActivitiesOfTheScene();
    std::erase_if(entries, [](const auto& entry) { return !entry.Activity() || entry.spawnPoses.empty(); });
    // Entries that were configured but are all unusable give an empty day, without falling back to
    // the scene's activities.
    if (entries.empty()) {
        Log::Warning("[SearchGame] 无有效活动点生成配置");
        return {};
    }
    Random::Shuffle(entries);
    Points points;
    // std::views::take must not get a negative number, so a count below zero is treated as zero.
    for (const ActivitySpawnEntry& entry : entries | std::views::take(std::max(count, 0))) {
        points.emplace_back(Place(entry, Random::Pick(entry.spawnPoses), std::to_string(points.size())));
    }
    Log::Info("[SearchGame] 随机生成 {0} 个活动点", points.size());
    return points;
}

Points RebuildActivityPointsAtPositions(const std::vector<ActivitySpawnEntry>& entries,
                                        const std::vector<ActivityPointSaveData>& records) {
    if (entries.empty()) return ActivitiesOfTheScene();
    Points points;
    std::vector<const ActivitySpawnEntry*> placed;
    // Follows the order of the records. Saved names A, B, A place A and B, with A at its first
    // position; a name without an entry is logged and the rest still go ahead.
    for (const ActivityPointSaveData& record : records) {
        if (const ActivitySpawnEntry* entry = FindActivityPrefabByName(entries, record.prefabName)) {
            // Play places each activity once; a file that names one again keeps where it was first.
            if (Includes(placed, entry)) continue;
            placed.push_back(entry);
            points.emplace_back(Place(*entry, {record.position.ToVector2()}, "restored"));
        } else {
            Log::Warning("[SearchGame] 找不到预制件: '{0}'，跳过", record.prefabName);
        }
    }
    Log::Info("[SearchGame] 从存档重建 {0} 个活动点", points.size());
    return points;
}

}  // namespace afterhours
