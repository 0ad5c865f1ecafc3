#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class BaseNodeComponent;
class NodeGraphComponent;

// Plays the second game's story graphs: it shows the title card, makes a copy of the graph behind it, runs one node at
// a time, and reports the end to the run flow once, when no card is on screen.
class NewStoryManager final : public Component, public Singleton<NewStoryManager> {
public:
    using GraphPool = std::vector<TemplateOf<NodeGraphComponent>>;

    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }

    // A dialogue step or an overlay dialogue. A start id is a node's id or its script line's.
    void StartGraph(NodeGraphComponent* graph, const std::string& startNodeId = {});
    void StartStorySequence();
    void JumpToGraph(int graphIndex, const std::string& startNodeId = {});
    void LoadAndStartGraphByName(const std::string& graphName, const std::string& startNodeId, bool withTransition);

    // These end in `onComplete` instead of a report to the run flow.
    void PlayGraph(NodeGraphComponent* graph, const std::string& startNodeId, bool withTransition, Callback onComplete);
    void PlayGraphByName(const std::string& graphName, const std::string& startNodeId, bool withTransition,
                         Callback onComplete);
    void PlayEndingByCondition(const std::string& outcomeKey, Callback onAllDone);

    void NotifySuspendForGameplay();
    void ResumeFromGameplay(const std::string& resumeNodeId);
    void SetGraphContainer(Transform* container);

    // The nodes' hand-offs.
    void ProgressToNextNode(BaseNodeComponent* fromNode);
    void ProgressToSpecificNode(BaseNodeComponent* targetNode);

    // False if there is nothing to skip.
    bool SkipToNextChoiceOrEnd();
    void NotifyChoiceNodeEntered();
    // True while the node that leads a skip into its choice runs: its lines wait for nobody.
    bool ShouldAutoAdvanceCurrentDialogue() const { return skipLeadInNode && skipLeadInNode == currentNode; }

    int CurrentGraphIndex() const { return currentGraphIndex; }
    NodeGraphComponent* CurrentGraphInstance() const { return currentGraphInstance; }
    NodeGraphComponent* CurrentGraphPrefab() const { return currentGraphPrefab; }
    BaseNodeComponent* CurrentNode() const { return currentNode; }
    bool IsStandalonePlaying() const { return standaloneMode; }
    const GraphPool& StoryGraphPrefabs() const { return storyGraphPrefabs; }
    const GraphPool& SideGraphPrefabs() const { return sideGraphPrefabs; }

private:
    // NewStoryManager.cpp: choosing and loading graphs.
    void SelectForFlow(const NodeGraphComponent* graph);
    void LeaveStandaloneMode();
    bool HasCard() const;
    void LoadBehindCard(NodeGraphComponent& graph, const std::string& startNodeId, bool withCard);
    void StartPoolEntry(int index, const std::string& startNodeId, bool isFirst);
    void PlayCard(const NodeGraphComponent* graph, bool isFirst, Callback onMidpoint);
    void LoadAndStartGraph(int index, const std::string& startNodeId);
    void LoadAndStartGraphInstance(NodeGraphComponent* graph, const std::string& startNodeId);
    void DestroyCurrentGraphInstance();
    SceneObject& ResolveGraphContainer();
    const std::string& GetTransitionText(const NodeGraphComponent* graph, bool isFirst) const;
    NodeGraphComponent* FindGraphPrefabByName(std::string_view graphName) const;

    // StoryPlayback.cpp: running the nodes and handing back.
    void RunGraph(NodeGraphComponent& graph, const std::string& startNodeId);
    void ExecuteNode(BaseNodeComponent* node);
    void StopCurrentNodeExecution();
    void SkipTo(BaseNodeComponent* leadIn);
    void OnCurrentGraphEnd();
    void FinishGraph();
    void OnAllStoriesEnd();
    Routine ReportStepCompleteAfterTransition();
    void ReportStepCompleteNow();
    void CancelPendingFlowAdvance();

    GraphPool storyGraphPrefabs;
    GraphPool sideGraphPrefabs;
    std::string endingGraphWin = "结局_通关";
    std::string endingGraphOver = "结局_失败";
    std::string endingGraphDefault = "结局_默认";
    Ref<Transform> graphContainer;
    std::string graphContainerName = "GraphCanvas";
    bool enableTransition = true;
    std::string defaultTransitionText = "故事继续中...";
    std::string firstGraphTransitionText = "故事开始...";

    Ref<NodeGraphComponent> currentGraphInstance;
    Ref<BaseNodeComponent> currentNode;
    TemplateOf<NodeGraphComponent> currentGraphPrefab;
    TemplateOf<NodeGraphComponent> suspendedGraphPrefab;
    int currentGraphIndex = -1;
    bool standaloneMode = false;
    Callback onStandaloneComplete;
    RoutineHandle flowAdvanceCoroutine;
    bool flowAdvancePending = false;
    RoutineHandle currentNodeCoroutine;
    int nodeExecutionVersion = 0;
    Ref<BaseNodeComponent> skipLeadInNode;
};

}  // namespace afterhours
