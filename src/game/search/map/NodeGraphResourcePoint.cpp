/*
 * Hands out the point's node graph on the first search and null on later ones, using the searched
 * flag and the darkened look of the base class.
 */
#include "game/search/map/NodeGraphResourcePoint.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

void NodeGraphResourcePoint::Describe(Fields& fields) {
    ResourcePoint::Describe(fields);
    fields("nodeGraph", nodeGraph)("displayName", displayName);
}

void NodeGraphResourcePoint::Initialize(NodeGraphComponent* graph) {
    // A null pool clears the searched flag but leaves the sprite as it is.
    ResourcePoint::Initialize(nullptr);
    nodeGraph = graph;
}

NodeGraphComponent* NodeGraphResourcePoint::SearchNodeGraph() {
    if (isSearched) return nullptr;
    if (nodeGraph) {
        // Marked only when there is a graph, so a point without one stays searchable.
        RestoreState(true);
    } else {
        Log::Warning("[NodeGraphResourcePoint] {0} 没有配置 NodeGraph！", ObjectName());
    }
    return nodeGraph;
}

std::string NodeGraphResourcePoint::PoolName() const {
    if (!displayName.empty()) return displayName;
    return nodeGraph ? nodeGraph->graphName : "事件";
}

}  // namespace afterhours
