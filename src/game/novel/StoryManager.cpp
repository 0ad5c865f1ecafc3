/*
 * Plays the chapters in list order, each node by node. StartStorySequence and JumpToGraph abandon
 * the current play and enter a chapter, either directly or under a transition card; StartStory
 * then picks the first node and Run executes it. Nodes report back through the two Progress
 * methods, and a node without children ends the chapter and leads to the next. Auto dialogue is
 * paused around a switch between chapters, and the auto-save comes after the switch so that it
 * records the new chapter.
 */
#include "game/novel/StoryManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/novel/DialogueManager.h"
#include "game/novel/SaveSystem.h"
#include "game/novel/UIManager.h"
#include "game/novel/graph/NodeGraph.h"
#include "game/novel/nodes/ChoiceNode.h"
#include "game/novel/screens/NovelDialogueScreen.h"
#include "game/story/GraphTransitionController.h"

namespace afterhours {
namespace {

// Tells whether there was anything to pause.
bool PauseAutoDialogue() {
    const bool isOn = DialogueManager::Instance && DialogueManager::IsAutoDialogueEnabled();
    if (isOn) DialogueManager::Instance->PauseAutoDialogue();
    return isOn;
}

}  // namespace

void StoryManager::Describe(Fields& fields) {
    fields("nodeGraphs", nodeGraphs)("enableTransition", enableTransition);
    fields("enableFirstGraphTransition", enableFirstGraphTransition)("defaultTransitionText", defaultTransitionText);
    fields("firstGraphTransitionText", firstGraphTransitionText);
    fields("enableAutoSave", enableAutoSave)("autoSaveSlot", autoSaveSlot);
    fields.Action("DebugTriggerAutoSave", [this] { AutoSaveAfterGraphSwitch(); });
    fields.Action("DebugJumpToFirstGraph", [this] { DebugJumpToFirstGraph(); });
    fields.Action("DebugPrintAllGraphsInfo", [this] { DebugPrintAllGraphsInfo(); });
}

void StoryManager::StartStorySequence() {
    if (nodeGraphs.empty()) return Log::Warning("<color=yellow>[StoryManager]</color> 故事图表列表为空！");
    AbandonPlay();
    currentGraphIndex = 0;
    // The opening card needs its own setting as well as the general one; either being off enters
    // the chapter directly.
    if (!UsesCard() || !enableFirstGraphTransition) {
        EnterGraph(0, {});
        return AutoSaveAfterGraphSwitch();
    }
    Log::Info("<color=cyan>[StoryManager]</color> 开始第一个图表的转场: {0}", nodeGraphs[0]->Name());
    // Reads currentStoryGraph, which is set by the EnterGraph callback, so it relies on the card
    // having entered the chapter first.
    const auto onComplete = [this] {
        AutoSaveAfterGraphSwitch();
        Log::Info("<color=green>[StoryManager]</color> 第一个图表转场完成: {0}", currentStoryGraph->Name());
    };
    GraphTransitionController::Instance->PlayGraphTransition(GetTransitionTextForGraph(*nodeGraphs[0], true),
                                                             WhileAlive([this] { EnterGraph(0, {}); }),
                                                             WhileAlive(onComplete));
}

void StoryManager::JumpToGraph(int graphIndex, std::string startNodeId) {
    // Rejected before anything is stopped, so a wrong index leaves the running story alone.
    if (!IsValidGraphIndex(graphIndex))
        return Log::Error("<color=red>[StoryManager]</color> 图表索引 {0} 超出范围", graphIndex);
    // Must precede StartRoutine: StopStory ends all of this manager's routines and would take the
    // new transition with them.
    AbandonPlay();
    if (UsesCard()) {
        StartRoutine(PlayTransitionToGraph(graphIndex, std::move(startNodeId)));
        return;
    }
    if (enableTransition)
        Log::Warning("<color=yellow>[StoryManager]</color> 未找到GraphTransitionController，直接切换图表");
    EnterGraph(graphIndex, startNodeId);
    AutoSaveAfterGraphSwitch();
}

void StoryManager::JumpToGraph(std::string_view graphName, std::string startNodeId) {
    const NodeGraph* graph = GraphNamed(graphName);
    if (!graph) return Log::Error("<color=red>[StoryManager]</color> 找不到名称为 {0} 的图表", graphName);
    // From here on only the index counts; the name serves just to find it.
    JumpToGraph(GetGraphIndex(graph), std::move(startNodeId));
}

// The UIManager, if there is one, is given the stop, as it may have more than the story to end.
// Without it the story stops itself.
void StoryManager::AbandonPlay() {
    if (UIManager::Instance) return UIManager::Instance->StopPlay();
    StopStory();
}

void StoryManager::StopStory() {
    StopAllRoutines();
    // The node is forgotten before it is interrupted, so anything it reports while ending fails
    // the test in ProgressToNextNode and can't move the story on.
    if (BaseNode* node = std::exchange(currentNode, nullptr)) node->Interrupt();
    if (GraphTransitionController::Instance) GraphTransitionController::Instance->StopTransition();
    // Drops the line's callback too, since calling it later would continue a story that has been
    // left.
    if (DialogueManager::Instance) DialogueManager::Instance->DropLine();
    if (auto* screen = UIManager::Find<NovelDialogueScreen>()) screen->CancelPendingInput();
}

void StoryManager::StartStory(NodeGraph& graph, std::string_view startNodeId) {
    // Comes before any node is looked up in the chapter.
    graph.Prepare();
    currentStoryGraph = &graph;
    const bool fromTheTop = startNodeId.empty() && !graph.Nodes().empty();
    // An empty id means the first node in the list. Any other id is searched for, and if it's
    // missing, Run gets null and the chapter stands still after the error.
    BaseNode* start = fromTheTop ? graph.Nodes().front().get() : graph.GetNodeById(startNodeId);
    if (!start) Log::Error("<color=red>[StoryManager]</color> 找不到起始节点");
    Run(start);
}

void StoryManager::Run(BaseNode* node) {
    // Set before the routine starts, because a node may finish at once and is then compared with
    // currentNode.
    currentNode = node;
    if (!node) return;
    auto* screen = UIManager::Find<NovelDialogueScreen>();
    // A choice node needs the panel; any other node hides what an earlier choice left open.
    if (screen && !dynamic_cast<ChoiceNode*>(node)) screen->HideChoicePanel();
    StartRoutine(node->ExecuteNode());
}

void StoryManager::ProgressToNextNode(const BaseNode& fromNode) {
    // A report from a node that is no longer current is dropped, so a late finish can't advance
    // the story twice.
    if (currentNode != &fromNode) return;
    if (fromNode.ChildIds().empty()) return OnCurrentGraphEnd();
    // Takes the first child only. Branches go through ProgressToSpecificNode with the id of the
    // chosen node.
    Run(currentStoryGraph->GetNodeById(fromNode.ChildIds().front()));
}

void StoryManager::ProgressToSpecificNode(std::string_view nodeId) {
    if (!currentStoryGraph) return;
    BaseNode* node = currentStoryGraph->GetNodeById(nodeId);
    if (!node) Log::Error("<color=red>[StoryManager]</color> 找不到ID为 {0} 的节点", nodeId);
    Run(node);
}

void StoryManager::OnCurrentGraphEnd() {
    Log::Info("<color=cyan>[StoryManager]</color> 图表 {0} 执行完毕", currentStoryGraph->Name());
    const int next = currentGraphIndex + 1;
    // With three chapters, the end of index 2 gives 3, which is out of range, so the story is
    // over.
    if (!IsValidGraphIndex(next)) return OnAllStoriesEnd();
    if (!UsesCard()) return SwitchToNextGraph(next);
    StartRoutine(PlayTransitionToGraph(next, {}));
}

void StoryManager::OnAllStoriesEnd() const {
    Log::Info("<color=cyan>[StoryManager]</color> 所有故事图表执行完毕");
    // The last chapter is still the current one, so this save leads back to its start.
    AutoSaveAfterGraphSwitch();
    if (DialogueManager::Instance) DialogueManager::Instance->ShowDialoguePanel(false);
}

bool StoryManager::UsesCard() const {
    return enableTransition && GraphTransitionController::Instance;
}

void StoryManager::SwitchToGraph(int index, std::string_view startNodeId) {
    // Set before the chapter starts: a chapter that ends at once works out its successor from this
    // index.
    currentGraphIndex = index;
    Log::Info("<color=cyan>[StoryManager]</color> 开始执行图表: {0}", nodeGraphs.at(index)->Name());
    StartStory(*nodeGraphs[index], startNodeId);
}

void StoryManager::EnterGraph(int index, std::string_view startNodeId) {
    if (UIManager::Instance) UIManager::Instance->ShowGameCanvas();
    SwitchToGraph(index, startNodeId);
}

void StoryManager::SwitchToNextGraph(int index) {
    constexpr float ExtraWait = 0.5f;
    // Remembers whether this call did the pausing, so the resume below is matched to it.
    const bool paused = PauseAutoDialogue();
    SwitchToGraph(index, {});
    // The half second is added to the countdown's own transition wait, as no card gives the player
    // a break.
    if (paused) DialogueManager::Instance->ResumeAutoDialogue(ExtraWait);
    AutoSaveAfterGraphSwitch();
}

// The id is passed by value because the routine outlives its caller's string while it waits. The
// callbacks copy it for the same reason.
Routine StoryManager::PlayTransitionToGraph(int index, std::string startNodeId) {
    // A short chapter can end under its own card.
    co_await Until([] { return !GraphTransitionController::Instance->IsTransitioning(); });
    const NodeGraph& graph = *nodeGraphs.at(index);
    Log::Info("<color=cyan>[StoryManager]</color> 开始转场到图表: {0}", graph.Name());
    // Lines typed under the card are held until OnTransitionComplete resumes them.
    if (PauseAutoDialogue()) Log::Info("<color=yellow>[StoryManager]</color> 已暂停自动对话以等待转场完成");
    GraphTransitionController::Instance->PlayGraphTransition(
        GetTransitionTextForGraph(graph, false),
        WhileAlive([this, index, startNodeId] { EnterGraph(index, startNodeId); }),
        WhileAlive([this] { OnTransitionComplete(); }));
}

void StoryManager::OnTransitionComplete() const {
    AutoSaveAfterGraphSwitch();
    // Asks the box itself, as the pause happened in a routine that has ended by now.
    if (DialogueManager* box = DialogueManager::Instance; box && box->IsAutoDialoguePaused()) {
        box->ResumeAutoDialogue(0);
        Log::Info("<color=green>[StoryManager]</color> 转场完成，已恢复自动对话 (转场时长: {0:F1}秒)",
                  GraphTransitionController::Instance->GetTotalTransitionDuration());
    }
    Log::Info("<color=green>[StoryManager]</color> 转场完成，当前图表: {0}", currentStoryGraph->Name());
}

void StoryManager::AutoSaveAfterGraphSwitch() const {
    if (!enableAutoSave) return Log::Info("<color=yellow>[StoryManager]</color> 自动存档已禁用，跳过存档");
    if (!SaveSystem::Instance)
        return Log::Warning("<color=yellow>[StoryManager]</color> 未找到SaveSystem实例，无法进行自动存档");
    // A failed save doesn't hold up the story: there is no second try, just no success message.
    if (!SaveSystem::Instance->SaveGame(autoSaveSlot) || !currentStoryGraph) return;
    Log::Info(
        "<color=green>[StoryManager]</color> NodeGraph切换完成后自动存档 - 当前图表: {0} (索引: {1}) -> 槽位: {2}",
        currentStoryGraph->Name(), currentGraphIndex, autoSaveSlot);
}

}  // namespace afterhours
