
/*
 * Turns the spawned resource points into save records and builds the map again from them. Pools
 * and node graphs are saved by name, so a rebuild looks the names up among the generator's current
 * pools and graph candidates. A name that no longer matches costs that one point, with a warning,
 * and not the whole load.
 */
#include "engine/scene/Transform.h"
#include "game/items/ResourcePool.h"
#include "game/search/map/MapGenerator.h"
#include "game/search/map/NodeGraphResourcePoint.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

std::vector<ResourcePointSaveData> MapGenerator::CapturePoints() const {
    std::vector<ResourcePointSaveData> records;
    for (const ResourcePoint* point : spawnedPoints) {
        // Null for an ordinary point, which then saves an empty graph name and is restored by its
        // pool name instead.
        const auto* event = dynamic_cast<const NodeGraphResourcePoint*>(point);
        records.push_back({
            .position = point->GetTransform().Position(),
            .poolName = point->PoolName(),
            .isNodeGraphPoint = point->IsNodeGraphPoint(),
            .nodeGraphName = event && event->Graph() ? event->Graph()->graphName : "",
            .isSearched = !point->CanSearch(),
        });
    }
    return records;
}

void MapGenerator::RebuildFromPositions(const std::vector<ResourcePointSaveData>& records) {
    // The old points go even when the list is empty, and OnMapReady is still raised for the empty
    // map.
    ClearAllResourcePoints();
    if (records.empty()) Log::Warning("[MapGenerator] 传入的位置列表为空，地图将为空");
    for (const ResourcePointSaveData& record : records) Restore(record);
    OnMapReady.Raise();
    if (!records.empty()) Log::Info("[MapGenerator] 从存档重建完成，共 {0} 个资源点", SpawnedCount());
}

void MapGenerator::Restore(const ResourcePointSaveData& record) {
    const Vec2 position = record.position.ToVector2();
    if (record.isNodeGraphPoint) {
        NodeGraphComponent* graph = FindNodeGraph(record.nodeGraphName);
        if (!graph) return Log::Warning("[MapGenerator] 找不到 NodeGraph '{0}'，跳过该事件点", record.nodeGraphName);
        PlaceNodeGraphResourcePoint(position, *graph, record.isSearched);
    } else {
        ResourcePool* pool = FindPool(record.poolName);
        if (!pool) return Log::Warning("[MapGenerator] 找不到资源池 '{0}'，跳过该资源点", record.poolName);
        PlaceResourcePoint(position, *pool, record.isSearched);
    }
}

ResourcePool* MapGenerator::FindPool(const std::string& name) const {
    std::vector<ResourcePool*> pools{waterPool, foodPool, randomPool};
    for (const SpawnZone& zone : zones) {
        for (const ZonePoolWeight& entry : zone.poolWeights) pools.push_back(entry.pool);
    }
    for (ResourcePool* pool : pools) {
        // An empty name matches nothing. Among pools of the same name the first wins, the three
        // fixed ones before those of the zones.
        if (pool && !name.empty() && pool->poolName == name) return pool;
    }
    return nullptr;
}

NodeGraphComponent* MapGenerator::FindNodeGraph(const std::string& name) const {
    for (NodeGraphComponent* graph : nodeGraphCandidates) {
        // Candidate order decides, not the kind of name: an earlier match by object name beats a
        // later one by graphName.
        if (graph && !name.empty() && (graph->graphName == name || graph->ObjectName() == name)) return graph;
    }
    return nullptr;
}

}  // namespace afterhours
