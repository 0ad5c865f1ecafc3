/*
 * Declares the component that owns a search map's resource points, with the settings for
 * scattering them. Zones say where points go, how many are wanted and from which pools, while the
 * spacing, collision and node graph settings apply to the whole map. `spawnedPoints` ties the
 * parts together: placing adds to it, the spacing test and the count read it, and clearing empties
 * it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "game/progress/SearchGameSaveData.h"

namespace afterhours {

class NodeGraphComponent;
class NodeGraphResourcePoint;
class ResourcePoint;
class ResourcePool;

// Scatters the resource points over its zones, or puts them back where a save had them. They are its only children.
class MapGenerator final : public Component {
public:
    struct ZonePoolWeight {
        void Describe(Fields& fields);

        Ref<ResourcePool> pool;
        // Weighs this pool against the others in the same zone only.
        float weight = 1;
    };

    struct SpawnZone {
        void Describe(Fields& fields);
        ResourcePool* PickRandomPool() const;
        Vec2 RandomPosition() const;

        std::string zoneName = "新区域";
        Vec2 center;
        Vec2 size{10, 10};
        // A target, not a promise: a crowded zone ends with fewer and a warning. Zero or less
        // skips the zone silently.
        int spawnCount = 5;
        std::vector<ZonePoolWeight> poolWeights;
    };

    void Describe(Fields& fields) override;

    // Replaces the whole map: points from an earlier call are destroyed first.
    void GenerateRandom();
    void RebuildFromPositions(const std::vector<ResourcePointSaveData>& records);
    std::vector<ResourcePointSaveData> CapturePoints() const;

    // Refers to the live list, which the next generation empties and refills.
    const std::vector<Ref<ResourcePoint>>& Points() const { return spawnedPoints; }
    // Those that it may place: the resource point's and the event point's.
    std::vector<SceneObject*> PointTemplates() const;
    int SpawnedCount() const { return static_cast<int>(spawnedPoints.size()); }

    // Raised by GenerateRandom once the zones have been filled, so listeners find the points in
    // place.
    Event<> OnMapReady;

private:
    void ClearAllResourcePoints();
    void Fill(const SpawnZone& zone);
    bool IsPositionValid(Vec2 position) const;
    bool HasBlockingCollider(Vec2 position) const;
    bool ShouldSpawnNodeGraphPoint() const;
    NodeGraphComponent* PickRandomNodeGraph() const;

    void Restore(const ResourcePointSaveData& record);
    ResourcePool* FindPool(const std::string& name) const;
    NodeGraphComponent* FindNodeGraph(const std::string& name) const;

    void PlaceResourcePoint(Vec2 position, ResourcePool& pool, bool isSearched);
    void PlaceNodeGraphResourcePoint(Vec2 position, NodeGraphComponent& graph, bool isSearched);
    // The shared last step of both Place methods; a point that skips it is missing from the count
    // and the spacing test.
    void Keep(ResourcePoint& point, const std::string& name, Vec2 position, bool isSearched);

    TemplateOf<ResourcePoint> resourcePointPrefab;
    TemplateOf<NodeGraphResourcePoint> nodeGraphResourcePointPrefab;
    // Measured between the points' positions, not between the edges of their colliders.
    float minSpacing = 1.5f;
    std::vector<SpawnZone> zones;
    LayerMask spawnBlockingLayers = LayerMask::All();
    // Has to suit the size of what is placed, since only this circle is tested against the
    // blocking layers.
    float spawnCollisionCheckRadius = 0.5f;
    // Multiplied by the zone's spawnCount to give one shared budget.
    int maxAttemptsPerPoint = 100;
    bool syncPhysicsBeforeEachQuery = true;
    bool logBlockedSpawnPosition = false;
    // Applies to the whole map, not to each zone.
    bool onlySpawnOneNodeGraphPoint = true;
    float nodeGraphPointChance = 0.15f;
    std::vector<Ref<NodeGraphComponent>> nodeGraphCandidates;
    Ref<ResourcePool> waterPool;
    Ref<ResourcePool> foodPool;
    Ref<ResourcePool> randomPool;

    std::vector<Ref<ResourcePoint>> spawnedPoints;
    // Set when a node graph point is placed and reset when the map is cleared.
    bool spawnedNodeGraphPoint = false;
};

}  // namespace afterhours
