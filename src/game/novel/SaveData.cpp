/*
 * Ties a save to a chapter by id, index and display name, and finds the chapter again through
 * StoryManager. The id is tried first because an index changes meaning when the list changes; the
 * index is the fallback. The lookups return null or the unknown name while there is no
 * StoryManager.
 */
#include "game/novel/SaveData.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "game/novel/StoryManager.h"
#include "game/novel/graph/NodeGraph.h"
#include "game/settings/Reach.h"

namespace afterhours {

void SaveData::BoolVariableData::Describe(Fields& fields) {
    fields("name", name, Reach::Key)("value", value);
}

SaveData::SaveData() : saveTime(Format("{0:yyyy-MM-dd HH:mm:ss}", Calendar::Now())) {}

void SaveData::Describe(Fields& fields) {
    fields("currentGraphIndex", currentGraphIndex)("boolVariables", boolVariables,
                                                   Reach::StoryFlags.Once("name").LastCopyStands());
    fields("currentGraphId", currentGraphId, Reach::Key)("currentGraphName", currentGraphName, Reach::Label);
    fields("saveTime", saveTime, Reach::Stamp);
}

// Null gives an empty id, which GetCurrentGraph takes as no chapter at all. The index is left to
// the caller.
void SaveData::SetCurrentGraphInfo(const NodeGraph* graph) {
    currentGraphId = graph ? graph->Name() : "";
    currentGraphName = graph ? graph->DisplayName() : std::string(UnknownGraphName);
}

NodeGraph* SaveData::GetCurrentGraph() const {
    const StoryManager* story = StoryManager::Instance;
    // An empty id yields nothing even if the index is good; filling it in is the work of
    // ValidateAndRepairGraphReference.
    if (currentGraphId.empty() || !story) return nullptr;
    if (NodeGraph* graph = story->FindGraphById(currentGraphId)) return graph;
    NodeGraph* graph = story->GetGraphByIndex(currentGraphIndex);
    if (graph)
        Log::Warning("<color=yellow>[SaveData]</color> 通过索引找到图表，但ID不匹配。ID:{0}, 实际名称:{1}",
                     currentGraphId, graph->Name());
    return graph;
}

bool SaveData::ValidateAndRepairGraphReference() {
    // An unknown id with a usable index also counts as valid, and the record stays as it is. What
    // gets past this line and is repaired is therefore a record with an empty id.
    if (HasValidGraph()) return true;
    const NodeGraph* graph =
        StoryManager::Instance ? StoryManager::Instance->GetGraphByIndex(currentGraphIndex) : nullptr;
    if (!graph) return false;
    SetCurrentGraphInfo(graph);
    Log::Info("<color=green>[SaveData]</color> 已修复图表引用: {0}", currentGraphName);
    return true;
}

std::string SaveData::GetGraphName() const {
    // Only a name that a chapter of the stories has: any other came from outside, and stands for no name at all.
    const StoryManager* story = StoryManager::Instance;
    const bool isAChaptersName = story && std::ranges::any_of(story->NodeGraphs(), [this](const Ref<NodeGraph>& graph) {
                                     // Entries of the chapter list can be empty, hence the test
                                     // before the name is read.
                                     return graph && graph->DisplayName() == currentGraphName;
                                 });
    if (isAChaptersName) return currentGraphName;
    const NodeGraph* graph = GetCurrentGraph();
    return graph ? graph->DisplayName() : std::string(UnknownGraphName);
}

Picture* SaveData::GetGraphSprite() const {
    const NodeGraph* graph = GetCurrentGraph();
    return graph ? graph->graphSprite.Get() : nullptr;
}

}  // namespace afterhours
