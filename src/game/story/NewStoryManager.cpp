/*
 * Picks the story graph to play, destroys the copy of the previous one and starts a new copy,
 * behind the title card when one is wanted. Calls for the run flow clear standalone mode, so the
 * graph's end is reported to GameFlowManager; the PlayGraph family sets that mode and stores a
 * callback instead. Both kinds meet in LoadAndStartGraphInstance, which hands the copy to
 * RunGraph. With a card the load is a callback given to the card, so the old graph stays current
 * until that callback runs.
 */
#include "game/story/NewStoryManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/run/GameFlowManager.h"
#include "game/story/DialogueUIManager.h"
#include "game/story/GraphTransitionController.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

// Lists settings only: the current node, the current index, the snapshot and a waiting flow report
// are playback state and are left out.
void NewStoryManager::Describe(Fields& fields) {
    fields("storyGraphPrefabs", storyGraphPrefabs)("sideGraphPrefabs", sideGraphPrefabs);
    fields("endingGraphWin", endingGraphWin)("endingGraphOver", endingGraphOver);
    fields("endingGraphDefault", endingGraphDefault);
    fields("graphContainer", graphContainer)("graphContainerName", graphContainerName);
    fields("enableTransition", enableTransition)("defaultTransitionText", defaultTransitionText);
    fields("firstGraphTransitionText", firstGraphTransitionText);
    fields.Action("StartStorySequence", [this] { StartStorySequence(); });
    fields.Action("NotifySuspendForGameplay", [this] { NotifySuspendForGameplay(); });
}

void NewStoryManager::StartGraph(NodeGraphComponent* graph, const std::string& startNodeId) {
    // A missing graph still reports its step as complete, or the run flow would wait for an end
    // that no graph can bring.
    if (!graph) {
        Log::Error("<color=red>[NewStoryManager]</color> StartGraph 收到空预制件");
        if (GameFlowManager::Instance) GameFlowManager::Instance->ReportStepComplete();
        return;
    }
    SelectForFlow(graph);
    LoadBehindCard(*graph, startNodeId, true);
}

void NewStoryManager::StartStorySequence() {
    if (storyGraphPrefabs.empty()) return Log::Warning("<color=yellow>[NewStoryManager]</color> 故事图表池为空");
    // Set ahead of the load, which sets it again, so that CurrentGraphIndex already answers 0
    // while the card is still covering the old graph.
    currentGraphIndex = 0;
    StartPoolEntry(0, "", true);
}

void NewStoryManager::JumpToGraph(int graphIndex, const std::string& startNodeId) {
    // With three graphs in the pool, 0 to 2 pass, while -1 and 3 are refused and leave the current
    // graph playing.
    if (graphIndex < 0 || graphIndex >= std::ssize(storyGraphPrefabs)) {
        return Log::Error("<color=red>[NewStoryManager]</color> 无效的图表索引: {0}", graphIndex);
    }
    StartPoolEntry(graphIndex, startNodeId, false);
}

void NewStoryManager::LoadAndStartGraphByName(const std::string& graphName, const std::string& startNodeId,
                                              bool withTransition) {
    if (graphName.empty()) return Log::Error("<color=red>[NewStoryManager]</color> 章节切换：图关键字为空");
    NodeGraphComponent* graph = FindGraphPrefabByName(graphName);
    // Both refusals come before SelectForFlow, so a wrong name leaves the mode, the index and the
    // graph on screen as they were.
    if (!graph)
        return Log::Error("<color=red>[NewStoryManager]</color> 章节切换：未找到 GraphName='{0}' 的图表", graphName);
    SelectForFlow(graph);
    LoadBehindCard(*graph, startNodeId, withTransition);
}

void NewStoryManager::PlayGraph(NodeGraphComponent* graph, const std::string& startNodeId, bool withTransition,
                                Callback onComplete) {
    if (!graph) {
        Log::Error("<color=red>[NewStoryManager]</color> PlayGraph 收到空预制件");
        // The callback runs on failure too, so a caller that waits for it is not left hanging.
        return Notify(onComplete);
    }
    // Mode and callback must be in place before the load: without a card it runs at once, and a
    // graph that cannot start goes straight to FinishGraph, which reads both.
    standaloneMode = true;
    onStandaloneComplete = std::move(onComplete);
    LoadBehindCard(*graph, startNodeId, withTransition);
}

void NewStoryManager::PlayGraphByName(const std::string& graphName, const std::string& startNodeId, bool withTransition,
                                      Callback onComplete) {
    // The callback is moved away only on the path that returns, so the failure path below still
    // has it to call.
    if (NodeGraphComponent* graph = FindGraphPrefabByName(graphName)) {
        return PlayGraph(graph, startNodeId, withTransition, std::move(onComplete));
    }
    Log::Error("<color=red>[NewStoryManager]</color> 找不到名为 '{0}' 的图表", graphName);
    Notify(onComplete);
}

void NewStoryManager::PlayEndingByCondition(const std::string& outcomeKey, Callback onAllDone) {
    // A key other than "win" or "over", the empty one included, selects the default ending.
    const std::string& name = outcomeKey == "win"    ? endingGraphWin
                              : outcomeKey == "over" ? endingGraphOver
                                                     : endingGraphDefault;
    Log::Info("<color=cyan>[NewStoryManager]</color> 播放结局图：outcomeKey='{0}' → '{1}'", outcomeKey, name);
    PlayGraphByName(name, "", true, std::move(onAllDone));
}

void NewStoryManager::NotifySuspendForGameplay() {
    // The template is remembered, not the copy, because a graph played in the meantime destroys
    // the copy and replaces currentGraphPrefab.
    suspendedGraphPrefab = currentGraphPrefab;
    Log::Info("<color=cyan>[NewStoryManager]</color> 已记录脊柱图快照: '{0}'",
              suspendedGraphPrefab ? suspendedGraphPrefab->graphName : "无");
}

void NewStoryManager::ResumeFromGameplay(const std::string& resumeNodeId) {
    // Without a snapshot the last loaded graph is continued. The snapshot is cleared before the
    // checks below, so it serves one resume even if that resume returns early.
    NodeGraphComponent* graph = suspendedGraphPrefab ? suspendedGraphPrefab : currentGraphPrefab;
    suspendedGraphPrefab = nullptr;
    if (resumeNodeId.empty())
        return Log::Info("<color=cyan>[NewStoryManager]</color> 玩法结束但无续接节点，交由玩法自行处理后续");
    if (!graph)
        return Log::Warning("<color=yellow>[NewStoryManager]</color> 续接失败：无脊柱图快照 (id='{0}')", resumeNodeId);
    Log::Info("<color=cyan>[NewStoryManager]</color> 玩法结束，续接图表 '{0}' 节点 '{1}'", graph->graphName,
              resumeNodeId);
    // A standalone graph may have played since the suspension; the continued graph must end in a
    // report to the run flow, not in that graph's callback.
    LeaveStandaloneMode();
    LoadBehindCard(*graph, resumeNodeId, true);
}

void NewStoryManager::SetGraphContainer(Transform* container) {
    graphContainer = container;
}

void NewStoryManager::SelectForFlow(const NodeGraphComponent* graph) {
    LeaveStandaloneMode();
    // The index is the position in the main pool: its second graph gives 1, and a graph found only
    // in the side pool gives -1.
    const auto found = std::ranges::find(storyGraphPrefabs, graph, &Ref<NodeGraphComponent>::Get);
    currentGraphIndex = found == storyGraphPrefabs.end() ? -1 : static_cast<int>(found - storyGraphPrefabs.begin());
}

// Drops the stored callback without calling it, so FinishGraph has to take its own copy first.
void NewStoryManager::LeaveStandaloneMode() {
    standaloneMode = false;
    onStandaloneComplete = nullptr;
}

bool NewStoryManager::HasCard() const {
    return enableTransition && GraphTransitionController::Instance;
}

void NewStoryManager::LoadBehindCard(NodeGraphComponent& graph, const std::string& startNodeId, bool withCard) {
    // The start id is captured by value, since the card may run this after the caller's string is
    // gone.
    Callback load =
        WhileAlive([this, graph = Ref(&graph), startNodeId] { LoadAndStartGraphInstance(graph, startNodeId); });
    if (!withCard || !HasCard()) return load();
    PlayCard(&graph, false, std::move(load));
}

void NewStoryManager::StartPoolEntry(int index, const std::string& startNodeId, bool isFirst) {
    // Unlike LoadBehindCard, whose flow callers have already left standalone mode, this leaves the
    // mode and the index to LoadAndStartGraph, so both change only when the load runs.
    Callback load = WhileAlive([this, index, startNodeId] { LoadAndStartGraph(index, startNodeId); });
    if (!HasCard()) return load();
    PlayCard(storyGraphPrefabs[index], isFirst, std::move(load));
}

// The graph's first line is typed behind the card. Auto mode holds until the card has gone, so that its wait, and a
// tap, begin only when the player can read the line; a card that is refused calls nothing back, and holds nothing.
void NewStoryManager::PlayCard(const NodeGraphComponent* graph, bool isFirst, Callback onMidpoint) {
    GraphTransitionController& card = *GraphTransitionController::Instance;
    // While a card is running, its picture must not change under it, and auto mode must not be
    // paused by a request that will never resume it.
    if (!card.IsTransitioning()) {
        if (DialogueUIManager::Instance) DialogueUIManager::Instance->PauseAutoDialogue();
        card.SetCardPicture(graph ? graph->cardPicture.Get() : nullptr);
    }
    // The closing callback looks the dialogue screen up again instead of capturing it, because the
    // screen may have gone while the card was showing.
    card.PlayGraphTransition(GetTransitionText(graph, isFirst), std::move(onMidpoint), [] {
        if (DialogueUIManager::Instance) DialogueUIManager::Instance->ResumeAutoDialogue();
    });
}

void NewStoryManager::LoadAndStartGraph(int index, const std::string& startNodeId) {
    LeaveStandaloneMode();
    currentGraphIndex = index;
    LoadAndStartGraphInstance(storyGraphPrefabs[index], startNodeId);
}

void NewStoryManager::LoadAndStartGraphInstance(NodeGraphComponent* graph, const std::string& startNodeId) {
    // An earlier graph's end may still be waiting for the card to finish; its report would move
    // the run flow on while the new graph plays.
    CancelPendingFlowAdvance();
    DestroyCurrentGraphInstance();
    // The old copy is gone by now, so a missing template has to count as an ended graph or nothing
    // would continue the story.
    if (!graph) {
        Log::Error("<color=red>[NewStoryManager]</color> 预制件为空，无法加载图表");
        return FinishGraph();
    }
    // The template and the copy are recorded before RunGraph, because the first node can run
    // inside that call and may suspend, skip or end the graph, which reads them.
    currentGraphPrefab = graph;
    currentGraphInstance = Instantiate(graph, ResolveGraphContainer());
    currentGraphInstance->Owner().SetName("[Graph] " + graph->graphName);
    SetActive(currentGraphInstance, true);
    RunGraph(*currentGraphInstance, startNodeId);
}

void NewStoryManager::DestroyCurrentGraphInstance() {
    if (!currentGraphInstance) return;
    // The node's routine is stopped before its graph is destroyed, so it cannot go on with nodes
    // that no longer exist.
    StopCurrentNodeExecution();
    if (DialogueUIManager::Instance) DialogueUIManager::Instance->CancelPendingDialoguePlayback(false);
    currentNode = nullptr;
    // The member is emptied before Destroy runs, so code reached from there finds no current
    // graph.
    Destroy(std::exchange(currentGraphInstance, nullptr));
}

SceneObject& NewStoryManager::ResolveGraphContainer() {
    // The assigned container wins, then a search by name, then the manager's own object, so a
    // parent is always returned. The search result is not stored, and the next load searches
    // again.
    if (graphContainer) return graphContainer->Owner();
    if (SceneObject* found = FindObject(graphContainerName)) {
        Log::Info("<color=cyan>[NewStoryManager]</color> 动态定位图表容器: '{0}'", graphContainerName);
        return *found;
    }
    Log::Warning("<color=yellow>[NewStoryManager]</color> 未找到容器 '{0}'，回退到自身 transform", graphContainerName);
    return Owner();
}

const std::string& NewStoryManager::GetTransitionText(const NodeGraphComponent* graph, bool isFirst) const {
    // The graph's own description wins even for the first graph; isFirst only chooses between the
    // two fallback texts. The result refers to a string inside the graph or this manager.
    if (graph && !graph->description.empty()) return graph->description;
    return isFirst ? firstGraphTransitionText : defaultTransitionText;
}

NodeGraphComponent* NewStoryManager::FindGraphPrefabByName(std::string_view graphName) const {
    // Without this check an empty name would match the first graph that has no name.
    if (graphName.empty()) return nullptr;
    // The side pool is searched first, so if both pools hold a graph of the same name, the side
    // graph is played.
    for (const GraphPool* pool : {&sideGraphPrefabs, &storyGraphPrefabs}) {
        for (NodeGraphComponent* graph : *pool) {
            if (graph && graph->graphName == graphName) return graph;
        }
    }
    return nullptr;
}

}  // namespace afterhours
