/*
 * Fills the zones with resource points by trying random positions until each zone has its number
 * or runs out of attempts. GenerateRandom clears the old points and calls Fill for each zone; Fill
 * tests a position, picks a pool and places either an ordinary point or one with a node graph.
 * Both kinds end in Keep, which adds them to `spawnedPoints`, and the spacing test reads that list
 * for the next position.
 */
#include "game/search/map/MapGenerator.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/items/ResourcePool.h"
#include "game/search/map/NodeGraphResourcePoint.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

void MapGenerator::ZonePoolWeight::Describe(Fields& fields) {
    fields("pool", pool)("weight", weight);
}

void MapGenerator::SpawnZone::Describe(Fields& fields) {
    fields("zoneName", zoneName)("center", center)("size", size)("spawnCount", spawnCount)("poolWeights", poolWeights);
}

// If the weighted draw yields no entry, the first entry that has a pool is used. An entry that is
// drawn but has no pool gives null, which costs Fill one attempt.
ResourcePool* MapGenerator::SpawnZone::PickRandomPool() const {
    if (const ZonePoolWeight* picked = Random::PickWeighted(poolWeights, &ZonePoolWeight::weight)) return picked->pool;
    const auto first = std::ranges::find_if(poolWeights, [](const auto& entry) { return entry.pool != nullptr; });
    return first == poolWeights.end() ? nullptr : first->pool.Get();
}

Vec2 MapGenerator::SpawnZone::RandomPosition() const {
    return Rect::Around(center, size).PointAt({Random::Value(), Random::Value()});
}

void MapGenerator::Describe(Fields& fields) {
    fields("resourcePointPrefab", resourcePointPrefab)("nodeGraphResourcePointPrefab", nodeGraphResourcePointPrefab);
    fields("minSpacing", minSpacing)("zones", zones)("spawnBlockingLayers", spawnBlockingLayers);
    fields("spawnCollisionCheckRadius", spawnCollisionCheckRadius)("maxAttemptsPerPoint", maxAttemptsPerPoint);
    fields("syncPhysicsBeforeEachQuery", syncPhysicsBeforeEachQuery)("logBlockedSpawnPosition",
                                                                     logBlockedSpawnPosition);
    fields("onlySpawnOneNodeGraphPoint", onlySpawnOneNodeGraphPoint)("nodeGraphPointChance", nodeGraphPointChance);
    fields("nodeGraphCandidates", nodeGraphCandidates);
    fields("waterPool", waterPool)("foodPool", foodPool)("randomPool", randomPool);
}

// Leaves out a template that is not configured, so the result holds two, one or no objects.
std::vector<SceneObject*> MapGenerator::PointTemplates() const {
    std::vector<SceneObject*> templates;
    const ResourcePoint* points[] = {resourcePointPrefab.Get(), nodeGraphResourcePointPrefab.Get()};
    for (const ResourcePoint* point : points) {
        if (point) templates.push_back(&point->Owner());
    }
    return templates;
}

void MapGenerator::ClearAllResourcePoints() {
    // At once, or their colliders would still block the points that are placed in this frame.
    for (SceneObject* child : Owner().Children()) DestroyNow(child);
    spawnedPoints.clear();
    // Lets the new map have its own node graph point when only one is allowed.
    spawnedNodeGraphPoint = false;
    Physics::SyncTransforms();
}

// Zones are filled in list order and share `spawnedPoints`, so points keep their distance across
// zone borders as well. OnMapReady is raised even when there are no zones.
void MapGenerator::GenerateRandom() {
    ClearAllResourcePoints();
    if (zones.empty()) Log::Warning("[MapGenerator] 没有配置任何生成区域");
    for (const SpawnZone& zone : zones) Fill(zone);
    OnMapReady.Raise();
    if (!zones.empty()) Log::Info("[MapGenerator] 随机生成完成，共 {0} 个资源点", SpawnedCount());
}

void MapGenerator::Fill(const SpawnZone& zone) {
    if (zone.spawnCount <= 0) return;
    if (zone.poolWeights.empty()) return Log::Warning("[MapGenerator] 区域 '{0}' 没有配置资源池，跳过", zone.zoneName);

    // The attempts are pooled for the whole zone: 5 points at 100 attempts each give 500, and one
    // difficult point may use far more than 100 of them. At least one attempt per point is
    // granted, whatever is configured.
    const int budget = zone.spawnCount * std::max(1, maxAttemptsPerPoint);
    int placed = 0;
    for (int attempt = 0; attempt < budget && placed < zone.spawnCount; ++attempt) {
        const Vec2 position = zone.RandomPosition();
        // A pool is drawn only for a usable position. A bad position and a missing pool both use
        // up an attempt without placing anything.
        ResourcePool* pool = IsPositionValid(position) ? zone.PickRandomPool() : nullptr;
        if (!pool) continue;
        // A null graph, whether from a failed roll or from a list with only empty candidates,
        // leads to an ordinary point, so the zone still gets its number.
        if (NodeGraphComponent* graph = ShouldSpawnNodeGraphPoint() ? PickRandomNodeGraph() : nullptr) {
            PlaceNodeGraphResourcePoint(position, *graph, false);
        } else {
            PlaceResourcePoint(position, *pool, false);
        }
        ++placed;
    }
    if (placed == zone.spawnCount) return;
    Log::Warning(
        "[MapGenerator] 区域 '{0}' 原计划生成 {1} 个资源点，实际生成 {2} 个，共尝试 {3} "
        "次。可能是区域内没有足够的合法位置。",
        zone.zoneName, zone.spawnCount, placed, budget);
}

// The distance test runs first and spares the physics query when it fails. With a spacing of 1.5,
// a point 1.4 away rules the position out, while one exactly 1.5 away does not.
bool MapGenerator::IsPositionValid(Vec2 position) const {
    const auto isTooClose = [&](const ResourcePoint* point) {
        return Distance(point->GetTransform().Position(), position) < minSpacing;
    };
    return std::ranges::none_of(spawnedPoints, isTooClose) && !HasBlockingCollider(position);
}

bool MapGenerator::HasBlockingCollider(Vec2 position) const {
    // Points placed earlier in the same frame have just been moved, and the query has to find
    // their colliders where they now stand.
    if (syncPhysicsBeforeEachQuery) Physics::SyncTransforms();
    // Keeps the circle from shrinking to nothing when the configured radius is zero or negative.
    const float radius = std::max(spawnCollisionCheckRadius, 0.01f);
    const Collider* blocker = Physics::OverlapCircle(position, radius, spawnBlockingLayers, Triggers::Skip);
    if (blocker && logBlockedSpawnPosition) {
        Log::Info("[MapGenerator] 拒绝生成位置：{0}\n阻挡物体：{1}\n碰撞体类型：{2}\nLayer：{3}\nIs Trigger：{4}",
                  position, blocker->ObjectName(), blocker->ClassName(), blocker->Owner().layer, blocker->isTrigger);
    }
    return blocker != nullptr;
}

// Rolls the dice last, after the cases that rule such a point out. The chance applies to each
// placed point: at 0.15, five points give about a 56% chance of at least one (1 - 0.85^5).
bool MapGenerator::ShouldSpawnNodeGraphPoint() const {
    if (nodeGraphPointChance <= 0 || !nodeGraphResourcePointPrefab || nodeGraphCandidates.empty()) return false;
    return !(onlySpawnOneNodeGraphPoint && spawnedNodeGraphPoint) && Random::Chance(nodeGraphPointChance);
}

// Works on a copy, so removing the empty candidates leaves the configured list as it was.
NodeGraphComponent* MapGenerator::PickRandomNodeGraph() const {
    auto present = nodeGraphCandidates;
    std::erase(present, nullptr);
    return present.empty() ? nullptr : Random::Pick(present).Get();
}

void MapGenerator::PlaceResourcePoint(Vec2 position, ResourcePool& pool, bool isSearched) {
    ResourcePoint* point = Instantiate(resourcePointPrefab, this);
    if (!point) return Log::Error("[MapGenerator] resourcePointPrefab 未配置！");
    point->Initialize(&pool);
    Keep(*point, pool.poolName, position, isSearched);
}

void MapGenerator::PlaceNodeGraphResourcePoint(Vec2 position, NodeGraphComponent& graph, bool isSearched) {
    spawnedNodeGraphPoint = true;
    NodeGraphResourcePoint* point = Instantiate(nodeGraphResourcePointPrefab, this);
    if (!point) return Log::Error("[MapGenerator] nodeGraphResourcePointPrefab 未配置！");
    point->Initialize(&graph);
    Keep(*point, "NodeGraph_" + graph.graphName, position, isSearched);
}

// Expects the point to be initialized already, as both callers do. The number in the name is the
// count before this point is added, so the first one ends in 0.
void MapGenerator::Keep(ResourcePoint& point, const std::string& name, Vec2 position, bool isSearched) {
    point.Owner().SetName(Format("RP_{0}_{1}", name, SpawnedCount()));
    point.GetTransform().SetPosition(position);
    point.RestoreState(isSearched);
    spawnedPoints.emplace_back(&point);
}

}  // namespace afterhours
