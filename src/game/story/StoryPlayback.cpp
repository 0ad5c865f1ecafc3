/*
 * Runs the nodes of the loaded graph one at a time and passes its end on. Nodes hand over through
 * the two Progress methods, and ExecuteNode starts the successor's routine and records it, so that
 * a skip or a new load can stop it. An ended, skipped-out or unstartable graph goes through
 * FinishGraph, which either calls the standalone callback or tells the run flow. The run flow is
 * told only when no card is running, and a repeated end during that wait is dropped.
 */
#include "game/run/GameFlowManager.h"
#include "game/story/CodeBasedNodeGraph.h"
#include "game/story/DialogueUIManager.h"
#include "game/story/GraphTransitionController.h"
#include "game/story/NewStoryManager.h"

namespace afterhours {
namespace {

bool IsCardRunning() {
    return GraphTransitionController::Instance && GraphTransitionController::Instance->IsTransitioning();
}

BaseNodeComponent* ResolveStartNode(NodeGraphComponent& graph, const std::string& startNodeId) {
    if (startNodeId.empty()) return graph.GetStartNode();
    // Node ids are tried before script line ids, so a text that matches both kinds finds the node
    // with that id.
    if (BaseNodeComponent* node = graph.GetNodeById(startNodeId)) return node;
    if (BaseNodeComponent* node = graph.GetNodeByOriginalTextId(startNodeId)) return node;
    Log::Warning("<color=yellow>[NewStoryManager]</color> 找不到 id='{0}' 的节点，回退到第一个节点", startNodeId);
    // Takes the first node directly and not through GetStartNode, so this fallback makes no
    // achievement attempt.
    return graph.AllNodes().empty() ? nullptr : graph.AllNodes().front().Get();
}

}  // namespace

// A graph that cannot start counts as ended, for under an overlay the player would have no way out.
void NewStoryManager::RunGraph(NodeGraphComponent& graph, const std::string& startNodeId) {
    // A code-built graph is asked for its start node without the check for registered nodes, and
    // the start id is not used for it.
    const bool isCodeBuilt = dynamic_cast<CodeBasedNodeGraph*>(&graph) != nullptr;
    if (!isCodeBuilt && graph.AllNodes().empty()) {
        Log::Error("<color=red>[NewStoryManager]</color> 图表 '{0}' 没有任何已注册节点", graph.graphName);
        return FinishGraph();
    }
    const std::string note = isCodeBuilt ? " (纯代码驱动)" : Format("，共 {0} 个节点", graph.AllNodes().size());
    Log::Info("<color=cyan>[NewStoryManager]</color> 实例化图表: '{0}'{1}", graph.graphName, note);
    if (auto* start = isCodeBuilt ? graph.GetStartNode() : ResolveStartNode(graph, startNodeId))
        return ExecuteNode(start);
    Log::Error("<color=red>[NewStoryManager]</color> 图表 '{0}' 找不到起始节点{1}", graph.graphName,
               startNodeId.empty() ? "" : Format(" (id='{0}')", startNodeId));
    FinishGraph();
}

void NewStoryManager::ExecuteNode(BaseNodeComponent* node) {
    if (!node) return Log::Error("<color=red>[NewStoryManager]</color> ExecuteNode 收到空节点");
    currentNode = node;
    Log::Info("<color=cyan>[NewStoryManager]</color> 执行节点: '{0}' [{1}]", node->nodeName, node->ClassName());
    // If A gets version 5 and hands over to B inside StartRoutine, B gets 6 and records its
    // routine. Back in A's call, 5 no longer matches, so A's finished routine does not overwrite
    // B's.
    const int version = ++nodeExecutionVersion;
    const RoutineHandle routine = StartRoutine(node->ExecuteNode());
    // A node that handed over in its first step has already recorded its successor.
    if (version == nodeExecutionVersion) currentNodeCoroutine = routine;
}

void NewStoryManager::StopCurrentNodeExecution() {
    // If the stop comes from within a node's first step, the ExecuteNode call still in progress
    // sees a changed version and does not record the stopped routine.
    ++nodeExecutionVersion;
    currentNodeCoroutine.Stop();
    skipLeadInNode = nullptr;
}

void NewStoryManager::ProgressToNextNode(BaseNodeComponent* fromNode) {
    if (!fromNode) return;
    // Of several children the first is taken; reaching another one needs ProgressToSpecificNode.
    if (!fromNode->ChildNodes().empty()) return ExecuteNode(fromNode->ChildNodes().front());
    Log::Info("<color=cyan>[NewStoryManager]</color> 节点 '{0}' 没有子节点，图表结束", fromNode->nodeName);
    OnCurrentGraphEnd();
}

void NewStoryManager::ProgressToSpecificNode(BaseNodeComponent* targetNode) {
    if (!targetNode) return Log::Error("<color=red>[NewStoryManager]</color> ProgressToSpecificNode 目标节点为空");
    ExecuteNode(targetNode);
}

bool NewStoryManager::SkipToNextChoiceOrEnd() {
    if (!currentGraphInstance || !currentNode) {
        Log::Warning("<color=yellow>[NewStoryManager]</color> 当前没有可跳过的剧情");
        return false;
    }
    DialogueUIManager* screen = DialogueUIManager::Instance;
    // With the choice already open, the search would return the choice itself and run it a second
    // time.
    if (screen && screen->IsChoicePanelVisible()) {
        Log::Info("<color=yellow>[NewStoryManager]</color> 当前已经处于选择节点，不能继续跳过");
        return false;
    }
    if (screen) screen->CancelPendingDialoguePlayback(true);
    // Must come before SkipTo: it clears the lead-in and stops the recorded routine, which
    // afterwards would be the new one. It leaves currentNode set, and the search starts from
    // there.
    StopCurrentNodeExecution();
    SkipTo(currentGraphInstance->TryPrepareSkipToNextChoice(currentNode));
    return true;
}

void NewStoryManager::SkipTo(BaseNodeComponent* leadIn) {
    // Set before the node runs, because ShouldAutoAdvanceCurrentDialogue may be asked during its
    // first step.
    skipLeadInNode = leadIn;
    if (leadIn) {
        Log::Info("<color=cyan>[NewStoryManager]</color> 跳过至 Choice 前置节点: '{0}'", leadIn->nodeName);
        return ExecuteNode(leadIn);
    }
    Log::Info("<color=cyan>[NewStoryManager]</color> 当前图表没有后续 Choice，结束当前图表");
    currentGraphInstance->HideAllCharacters();
    OnCurrentGraphEnd();
}

void NewStoryManager::NotifyChoiceNodeEntered() {
    if (std::exchange(skipLeadInNode, nullptr))
        Log::Info("<color=cyan>[NewStoryManager]</color> 已进入 Choice，结束跳过自动推进状态");
}

void NewStoryManager::OnCurrentGraphEnd() {
    Log::Info("<color=cyan>[NewStoryManager]</color> 图表执行完毕: '{0}'",
              currentGraphInstance ? currentGraphInstance->graphName : "");
    FinishGraph();
}

void NewStoryManager::FinishGraph() {
    skipLeadInNode = nullptr;
    // With no current node, a skip is refused from here on, although the graph's copy stays in the
    // scene until the next load.
    currentNode = nullptr;
    if (!standaloneMode) return OnAllStoriesEnd();
    // The callback is copied and the mode cleared before the call, because the callback may start
    // another standalone graph, whose mode and callback would otherwise be wiped.
    const Callback onComplete = onStandaloneComplete;
    LeaveStandaloneMode();
    Log::Info("<color=cyan>[NewStoryManager]</color> 独立图表结束，触发完成回调");
    Notify(onComplete);
}

void NewStoryManager::OnAllStoriesEnd() {
    // Tests and sets the flag in one step: the first end goes on, and a second one during the wait
    // is ignored, so the run flow does not advance twice.
    if (std::exchange(flowAdvancePending, true)) {
        return Log::Warning(
            "<color=yellow>[NewStoryManager]</color> 当前剧情步骤已经在等待 Flow 推进，忽略重复结束请求");
    }
    Log::Info("<color=cyan>[NewStoryManager]</color> 当前剧情步骤结束，准备通知 Flow 推进");
    if (DialogueUIManager::Instance) DialogueUIManager::Instance->ShowDialoguePanel(false);
    if (!IsCardRunning()) return ReportStepCompleteNow();
    Log::Info("<color=cyan>[NewStoryManager]</color> 当前转场尚未完成，等待转场结束后再推进 Flow");
    flowAdvanceCoroutine = StartRoutine(ReportStepCompleteAfterTransition());
}

// The next step's card would be refused while this one runs.
Routine NewStoryManager::ReportStepCompleteAfterTransition() {
    while (IsCardRunning()) co_await NextFrame();
    ReportStepCompleteNow();
}

void NewStoryManager::ReportStepCompleteNow() {
    // Cleared before the report, since that may start the next step at once, and an end of its
    // graph would be ignored while the flag was still set.
    flowAdvancePending = false;
    Log::Info("<color=cyan>[NewStoryManager]</color> 转场已空闲，正式通知 Flow 推进");
    if (GameFlowManager::Instance) GameFlowManager::Instance->ReportStepComplete();
}

void NewStoryManager::CancelPendingFlowAdvance() {
    // Stopping the routine and clearing the flag belong together: a flag left set with no routine
    // waiting would block the reports of later graphs.
    flowAdvanceCoroutine.Stop();
    flowAdvancePending = false;
}

}  // namespace afterhours
