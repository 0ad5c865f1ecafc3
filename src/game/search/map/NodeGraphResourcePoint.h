#pragma once

#include "game/search/map/ResourcePoint.h"

namespace afterhours {

class NodeGraphComponent;

// An event point: searching it plays a story instead of giving loot.
class NodeGraphResourcePoint final : public ResourcePoint {
public:
    void Describe(Fields& fields) override;

    void Initialize(NodeGraphComponent* graph);
    NodeGraphComponent* SearchNodeGraph();

    NodeGraphComponent* Graph() const { return nodeGraph; }
    bool IsNodeGraphPoint() const override { return true; }
    std::string PoolName() const override;

private:
    Ref<NodeGraphComponent> nodeGraph;
    std::string displayName = "事件";
};

}  // namespace afterhours
