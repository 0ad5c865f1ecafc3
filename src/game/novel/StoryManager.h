#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class BaseNode;
class NodeGraph;

// Plays the visual novel's chapters in order, one node at a time. Between two it shows the title card and writes the
// auto-save. It does not interpret nodes: each calls back with where to go.
class StoryManager final : public Component, public Singleton<StoryManager> {
public:
    struct GraphInfo {
        int index;
        std::string id;
        std::string displayName;
    };

    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }

    // These three first abandon whatever is being played.
    void StartStorySequence();
    void JumpToGraph(int graphIndex, std::string startNodeId = {});
    void JumpToGraph(std::string_view graphName, std::string startNodeId = {});
    // Leaves nothing behind that could go on by itself: no node, line, effect or title card.
    void StopStory();

    void StartStory(NodeGraph& graph, std::string_view startNodeId = {});
    // Ignored for a node that is not the current one.
    void ProgressToNextNode(const BaseNode& fromNode);
    void ProgressToSpecificNode(std::string_view nodeId);
    void TriggerAutoSave() const { AutoSaveAfterGraphSwitch(); }

    int CurrentGraphIndex() const { return currentGraphIndex; }
    NodeGraph* CurrentGraph() const { return currentStoryGraph; }
    BaseNode* CurrentNode() const { return currentNode; }

    // StoryGraphList.cpp
    const std::vector<Ref<NodeGraph>>& NodeGraphs() const { return nodeGraphs; }
    int GetGraphCount() const { return static_cast<int>(nodeGraphs.size()); }
    bool IsValidGraphIndex(int index) const { return index >= 0 && index < GetGraphCount(); }
    // These two warn when they find none.
    NodeGraph* FindGraphById(std::string_view graphId) const;
    NodeGraph* GetGraphByIndex(int index) const;
    int GetGraphIndex(const NodeGraph* graph) const;
    std::vector<GraphInfo> GetAllGraphsInfo() const;
    std::string GetCurrentGraphInfo() const;
    const std::string& GetTransitionTextForGraph(const NodeGraph& graph, bool isFirstGraph) const;
    void AddGraph(NodeGraph* graph);
    void RemoveGraph(const NodeGraph* graph);
    void ClearAllGraphs();
    void SetTransitionEnabled(bool enabled);
    void SetFirstGraphTransitionEnabled(bool enabled);
    void SetAutoSaveEnabled(bool enabled);
    void DebugJumpToFirstGraph();
    void DebugPrintAllGraphsInfo() const;

private:
    void AbandonPlay();
    void Run(BaseNode* node);
    void OnCurrentGraphEnd();
    void OnAllStoriesEnd() const;
    void AutoSaveAfterGraphSwitch() const;
    bool UsesCard() const;
    void SwitchToGraph(int index, std::string_view startNodeId);
    void SwitchToNextGraph(int index);
    void EnterGraph(int index, std::string_view startNodeId);
    Routine PlayTransitionToGraph(int index, std::string startNodeId);
    void OnTransitionComplete() const;
    NodeGraph* GraphNamed(std::string_view graphName) const;

    std::vector<Ref<NodeGraph>> nodeGraphs;  // Saves hold an index into it, so never reorder it.
    bool enableTransition = true;
    bool enableFirstGraphTransition = true;
    std::string defaultTransitionText = "故事继续中...";
    std::string firstGraphTransitionText = "故事开始...";
    bool enableAutoSave = true;
    int autoSaveSlot = 0;

    int currentGraphIndex = 0;
    Ref<NodeGraph> currentStoryGraph;
    Ref<BaseNode> currentNode;
};

}  // namespace afterhours
