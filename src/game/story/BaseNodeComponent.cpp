/*
 * Keeps the links between story nodes and hands control on when a node is done. ConnectTo and
 * DisconnectFrom update both ends of a link, while the Add and Remove methods change one side
 * only. OnNodeComplete picks one of two overridable hooks, and both lead by default to the story
 * manager.
 */
#include "game/story/BaseNodeComponent.h"

#include "engine/core/Random.h"
#include "engine/core/Ranges.h"
#include "game/story/NewStoryManager.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

void BaseNodeComponent::Describe(Fields& fields) {
    fields("nodeId", nodeId)("nodeName", nodeName)("originalTextId", originalTextId)("parentNodes", parentNodes);
    fields("childNodes", childNodes)("autoProgress", autoProgress)("parentGraph", parentGraph);
}

void BaseNodeComponent::OnCreated() {
    // Called for its side effect: it gives the node an id if it has none.
    NodeId();
    SetDefaultAutoProgress();
    // Only the placeholder is replaced, so a name that was set by hand survives.
    if (nodeName == UnnamedNode) nodeName = DefaultName();
}

BaseNodeComponent* BaseNodeComponent::PeekNext() const {
    return childNodes.empty() ? nullptr : childNodes.front().Get();
}

const std::string& BaseNodeComponent::NodeId() {
    if (nodeId.empty()) nodeId = NewGuid();
    return nodeId;
}

NodeGraphComponent* BaseNodeComponent::ParentGraph() {
    // Searched for once and then kept; a failed search is repeated on the next call.
    if (!parentGraph) parentGraph = Owner().GetInParents<NodeGraphComponent>();
    return parentGraph;
}

void BaseNodeComponent::SetParentGraph(NodeGraphComponent* graph) {
    parentGraph = graph;
}

void BaseNodeComponent::AddParent(BaseNodeComponent* node) {
    if (node) AddOnce(parentNodes, node);
}

void BaseNodeComponent::RemoveParent(const BaseNodeComponent* node) {
    std::erase(parentNodes, node);
}

void BaseNodeComponent::AddChild(BaseNodeComponent* node) {
    if (node) AddOnce(childNodes, node);
}

void BaseNodeComponent::RemoveChild(const BaseNodeComponent* node) {
    std::erase(childNodes, node);
}

void BaseNodeComponent::ConnectTo(BaseNodeComponent* target) {
    // A node cannot be linked to itself. Linking the same pair twice adds nothing, because both
    // lists take a node once.
    if (!target || target == this) return;
    AddChild(target);
    target->AddParent(this);
}

void BaseNodeComponent::DisconnectFrom(BaseNodeComponent* target) {
    if (!target) return;
    RemoveChild(target);
    target->RemoveParent(this);
}

void BaseNodeComponent::OnNodeComplete() {
    if (autoProgress) return OnAutoProgress();
    OnWaitForPlayerInteraction();
}

void BaseNodeComponent::ProgressToNextNode() {
    if (NewStoryManager::Instance) NewStoryManager::Instance->ProgressToNextNode(this);
}

}  // namespace afterhours
