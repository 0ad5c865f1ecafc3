#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace afterhours {

class NodeGraphComponent;

// Marks the nodes at which a skip stops.
class IStoryChoiceNode {
public:
    virtual ~IStoryChoiceNode() = default;
};

// One step of a story graph. The node itself tells the runtime where the story goes: to its first child, to another
// node, or without children to the graph's end. A node that tells nothing holds the story.
class BaseNodeComponent : public Component {
public:
    using Nodes = std::vector<Ref<BaseNodeComponent>>;

    static constexpr std::string_view UnnamedNode = "新建节点";

    void Describe(Fields& fields) override;
    void OnCreated() override;

    virtual Routine ExecuteNode() = 0;
    // The node that would follow if this one ran now.
    virtual BaseNodeComponent* PeekNext() const;
    virtual Color GetNodeColor() const { return Color::Gray; }

    // A GUID, made when it is first needed.
    const std::string& NodeId();
    bool AutoProgress() const { return autoProgress; }
    NodeGraphComponent* ParentGraph();
    void SetParentGraph(NodeGraphComponent* graph);

    const Nodes& ParentNodes() const { return parentNodes; }
    const Nodes& ChildNodes() const { return childNodes; }
    void AddParent(BaseNodeComponent* node);
    void RemoveParent(const BaseNodeComponent* node);
    void AddChild(BaseNodeComponent* node);
    void RemoveChild(const BaseNodeComponent* node);
    void ConnectTo(BaseNodeComponent* target);
    void DisconnectFrom(BaseNodeComponent* target);

    void OnNodeComplete();

    std::string nodeName{UnnamedNode};
    // The id of the script line that it was generated from.
    std::string originalTextId;

protected:
    virtual std::string DefaultName() const { return nodeName; }
    virtual void SetDefaultAutoProgress() {}
    virtual void OnAutoProgress() { ProgressToNextNode(); }
    virtual void OnWaitForPlayerInteraction() { ProgressToNextNode(); }
    void ProgressToNextNode();

    bool autoProgress = false;

private:
    std::string nodeId;
    Nodes parentNodes;
    Nodes childNodes;
    Ref<NodeGraphComponent> parentGraph;
};

}  // namespace afterhours
