// StoryManager's list of chapters, and its switches.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/novel/StoryManager.h"
#include "game/novel/graph/NodeGraph.h"

namespace afterhours {
namespace {

// Shared by the three setters below, so each change is logged in the same form. It takes effect
// when the setting is next read.
void Switch(bool& setting, bool enabled, std::string_view name) {
    setting = enabled;
    Log::Info("<color=cyan>[StoryManager]</color> {0}已{1}", name, enabled ? "启用" : "禁用");
}

}  // namespace

// An exact match on Name, not on the display name; the first one wins. It logs nothing, so callers
// choose how serious a miss is.
NodeGraph* StoryManager::GraphNamed(std::string_view graphName) const {
    const auto found =
        std::ranges::find_if(nodeGraphs, [&](NodeGraph* graph) { return graph && graph->Name() == graphName; });
    return found == nodeGraphs.end() ? nullptr : found->Get();
}

NodeGraph* StoryManager::FindGraphById(std::string_view graphId) const {
    // No id is an ordinary case and gives no warning, unlike an id that isn't found.
    if (graphId.empty()) return nullptr;
    NodeGraph* graph = GraphNamed(graphId);
    if (!graph) Log::Warning("<color=yellow>[StoryManager]</color> 未找到ID为 '{0}' 的图表", graphId);
    return graph;
}

NodeGraph* StoryManager::GetGraphByIndex(int index) const {
    // A valid index can still give null, if that entry of the list is empty.
    if (IsValidGraphIndex(index)) return nodeGraphs[index];
    Log::Warning("<color=yellow>[StoryManager]</color> 无效的图表索引: {0}", index);
    return nullptr;
}

int StoryManager::GetGraphIndex(const NodeGraph* graph) const {
    const auto found = std::ranges::find(nodeGraphs, graph, &Ref<NodeGraph>::Get);
    // The null test matters: a null argument would otherwise match an empty entry and return its
    // index.
    return graph && found != nodeGraphs.end() ? static_cast<int>(found - nodeGraphs.begin()) : -1;
}

std::vector<StoryManager::GraphInfo> StoryManager::GetAllGraphsInfo() const {
    std::vector<GraphInfo> all;
    for (int index = 0; index < GetGraphCount(); ++index) {
        // Keeps the position in the list and not in the result. With the second of three entries
        // empty, the indices are 0 and 2.
        if (const NodeGraph* graph = nodeGraphs[index]) all.push_back({index, graph->Name(), graph->DisplayName()});
    }
    return all;
}

std::string StoryManager::GetCurrentGraphInfo() const {
    if (!currentStoryGraph) return "没有当前图表";
    // The second number is the last index and not the count: the third of five chapters reads 2/4.
    return Format("当前图表: {0} (索引: {1}/{2})", currentStoryGraph->Name(), currentGraphIndex, GetGraphCount() - 1);
}

// The chapter's own description takes precedence. The result refers to a string inside the chapter
// or this manager, so it must not outlive them.
const std::string& StoryManager::GetTransitionTextForGraph(const NodeGraph& graph, bool isFirstGraph) const {
    if (!graph.description.empty()) return graph.description;
    return isFirstGraph ? firstGraphTransitionText : defaultTransitionText;
}

void StoryManager::AddGraph(NodeGraph* graph) {
    // Refusing duplicates keeps GetGraphIndex unambiguous for chapters added here.
    if (!graph || GetGraphIndex(graph) >= 0) return;
    nodeGraphs.emplace_back(graph);
    Log::Info("<color=green>[StoryManager]</color> 已添加图表: {0}", graph->Name());
}

void StoryManager::RemoveGraph(const NodeGraph* graph) {
    const int index = GetGraphIndex(graph);
    if (index < 0) return;
    // Later chapters move down by one: after removing B from A, B, C, the index of C is 1. This is
    // why saves look for the id first.
    nodeGraphs.erase(nodeGraphs.begin() + index);
    Log::Info("<color=orange>[StoryManager]</color> 已移除图表: {0}", graph->Name());
}

void StoryManager::ClearAllGraphs() {
    nodeGraphs.clear();
    currentGraphIndex = 0;
    currentStoryGraph = nullptr;
    // With no current node, a late ProgressToNextNode from a node still running is ignored.
    currentNode = nullptr;
    Log::Info("<color=orange>[StoryManager]</color> 已清空所有图表");
}

void StoryManager::SetTransitionEnabled(bool enabled) {
    Switch(enableTransition, enabled, "转场效果");
}

void StoryManager::SetFirstGraphTransitionEnabled(bool enabled) {
    Switch(enableFirstGraphTransition, enabled, "第一个图表转场效果");
}

void StoryManager::SetAutoSaveEnabled(bool enabled) {
    Switch(enableAutoSave, enabled, "自动存档");
}

void StoryManager::DebugJumpToFirstGraph() {
    // Makes an empty list a warning here; JumpToGraph would report it as an error.
    if (nodeGraphs.empty()) return Log::Warning("没有可用的图表");
    JumpToGraph(0);
}

void StoryManager::DebugPrintAllGraphsInfo() const {
    Log::Info("════════ 所有图表信息 ════════");
    for (const auto& [index, id, displayName] : GetAllGraphsInfo())
        Log::Info("索引 {0}: {1} ({2}){3}", index, id, displayName, index == currentGraphIndex ? " ←当前" : "");
    Log::Info("总计: {0} 个图表", GetGraphCount());
    Log::Info("════════════════════════════");
}

}  // namespace afterhours
