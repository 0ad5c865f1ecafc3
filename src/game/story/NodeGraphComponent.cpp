/*
 * Fills a graph with portraits and scripted nodes when it is created, then answers questions about
 * them while it plays. References in both lists can become empty, so they are swept before a start
 * node is chosen and before the id maps are built. The maps are built together at the first
 * look-up and stay until ClearNodes drops them, while portraits are searched directly in their
 * list. GetStartNode also tries the graph's achievement; finding a node by id does not.
 */
#include "game/story/NodeGraphComponent.h"

#include <ranges>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Ranges.h"
#include "engine/render/Picture.h"
#include "game/progress/NewAchievementItem.h"
#include "game/progress/NewAchievementManager.h"
#include "game/story/CharacterPortrait.h"
#include "game/story/scripts/ScriptedGraph.h"

namespace afterhours {

void NodeGraphComponent::Describe(Fields& fields) {
    fields("graphName", graphName)("description", description)("graphSprite", graphSprite);
    fields("cardPicture", cardPicture)("script", script)("pictures", pictures)("dialogueText", dialogueText);
    fields("unlockAchievementOnGraphStart", unlockAchievementOnGraphStart);
    fields("achievementOnGraphStart", achievementOnGraphStart)("logAchievementTrigger", logAchievementTrigger);
    fields("registeredNodes", registeredNodes)("characterPortraits", characterPortraits);
}

void NodeGraphComponent::OnCreated() {
    for (const auto& [key, picture] : pictures) AddPortrait(&CharacterPortrait::Create(Owner(), key, picture));
    // Nodes that are already registered take precedence over the script; generating on top of them
    // would give the graph two sets.
    if (!script.empty() && registeredNodes.empty()) GenerateFromScript(*this);
}

BaseNodeComponent* NodeGraphComponent::GetStartNode() {
    CleanupMissingNodes();
    if (registeredNodes.empty()) {
        Log::Error("<color=red>[NodeGraphComponent]</color> '{0}' 没有任何已注册节点", graphName);
        return nullptr;
    }
    // The attempt comes after the empty check, so a graph without nodes unlocks nothing.
    NotifyGraphStarted();
    return registeredNodes.front();
}

BaseNodeComponent* NodeGraphComponent::TryPrepareSkipToNextChoice(BaseNodeComponent* fromNode) {
    // Remembers the nodes passed, so that a story that loops back on itself ends the walk with
    // null instead of running forever.
    std::set<const BaseNodeComponent*> visited;
    // Trails the walk by one node: from A in A, B, choice C, it is A, then B when C is reached, so
    // B is returned. If the walk starts on a choice, that choice itself is returned.
    BaseNodeComponent* leadIn = fromNode;
    for (auto* node = fromNode; node && visited.insert(node).second; node = node->PeekNext()) {
        if (dynamic_cast<IStoryChoiceNode*>(node)) return leadIn;
        leadIn = node;
    }
    return nullptr;
}

void NodeGraphComponent::AddNode(BaseNodeComponent* node) {
    if (!node) return;
    AddOnce(registeredNodes, node);
    node->SetParentGraph(this);
}

void NodeGraphComponent::RemoveNode(BaseNodeComponent* node) {
    if (!node) return;
    std::erase(registeredNodes, node);
    // A node that another graph has adopted in the meantime keeps its new parent.
    if (node->ParentGraph() == this) node->SetParentGraph(nullptr);
}

void NodeGraphComponent::ClearNodes() {
    // The list is emptied before the loop because RemoveNode erases from it, which would break an
    // iteration over the member itself. What remains for RemoveNode is to clear the parents.
    for (BaseNodeComponent* node : std::exchange(registeredNodes, {})) RemoveNode(node);
    // An empty map makes the next look-up build both again; a kept one would still lead to removed
    // nodes.
    nodeIdMap.reset();
    originalTextIdMap.reset();
}

void NodeGraphComponent::CleanupMissingNodes() {
    std::erase(registeredNodes, nullptr);
    std::erase(characterPortraits, nullptr);
}

void NodeGraphComponent::BuildLookupMaps() {
    // The loop below dereferences the nodes without a check, so empty references must go first.
    CleanupMissingNodes();
    nodeIdMap.emplace();
    originalTextIdMap.emplace();
    // If two nodes share an id, the later one replaces the earlier in the map.
    for (BaseNodeComponent* node : registeredNodes) {
        (*nodeIdMap)[node->NodeId()] = node;
        // Nodes without a script line are left out, or they would all share the empty key.
        if (!node->originalTextId.empty()) (*originalTextIdMap)[node->originalTextId] = node;
    }
    Log::Info("<color=cyan>[NodeGraphComponent]</color> '{0}' 构建查找表完成：{1} 节点 / {2} 立绘", graphName,
              nodeIdMap->size(), characterPortraits.size());
}

BaseNodeComponent* NodeGraphComponent::GetNodeById(std::string_view nodeId) {
    return LookUp(nodeIdMap, nodeId);
}

BaseNodeComponent* NodeGraphComponent::GetNodeByOriginalTextId(std::string_view originalTextId) {
    return LookUp(originalTextIdMap, originalTextId);
}

BaseNodeComponent* NodeGraphComponent::LookUp(const std::optional<NodeMap>& map, std::string_view key) {
    // The parameter refers to one of the two members that BuildLookupMaps fills, so it holds a map
    // once that call returns.
    if (!map) BuildLookupMaps();
    const auto found = map->find(key);
    return found == map->end() ? nullptr : found->second.Get();
}

void NodeGraphComponent::AddPortrait(CharacterPortrait* portrait) {
    if (portrait) AddOnce(characterPortraits, portrait);
}

void NodeGraphComponent::ShowCharacter(std::string_view key) {
    // The match is one portrait, not a key, so a second portrait with the same key is hidden with
    // the rest.
    const CharacterPortrait* shown = FindPortrait(key);
    for (CharacterPortrait* portrait : characterPortraits) {
        if (portrait) portrait->SetVisible(portrait == shown);
    }
    // An empty key is the ordinary way to hide everyone, so only a key that names nobody is worth
    // a warning.
    if (shown || key.empty()) return;
    Log::Warning("<color=yellow>[NodeGraphComponent]</color> '{0}' 未找到立绘键 '{1}'，已隐藏全部", graphName, key);
}

CharacterPortrait* NodeGraphComponent::FindPortrait(std::string_view key) const {
    // Searches from the back, so a portrait added later stands in for an earlier one with the same
    // key.
    for (CharacterPortrait* portrait : characterPortraits | std::views::reverse) {
        if (portrait && portrait->CharacterKey() == key) return portrait;
    }
    return nullptr;
}

bool NodeGraphComponent::TryUnlockConfiguredAchievement() {
    if (!unlockAchievementOnGraphStart) return false;
    if (!achievementOnGraphStart) {
        Log::Warning("[NodeGraphComponent] 图表 '{0}' 启用了成就触发，但没有配置 NewAchievementItem。", graphName);
        return false;
    }
    NewAchievementManager* manager = NewAchievementManager::Instance;
    if (!manager) {
        Log::Warning(
            "[NodeGraphComponent] 图表 '{0}' 准备解锁成就 '{1}'，但场景中不存在 NewAchievementManager.Instance。",
            graphName, achievementOnGraphStart->AchievementName());
        return false;
    }
    // Read before the trigger, because afterwards an old unlock could not be told from a new one
    // in the log.
    const bool unlockedBefore = manager->IsAchievementUnlocked(achievementOnGraphStart->AchievementId());
    const bool unlockedNow = manager->TriggerAchievement(achievementOnGraphStart.Get());
    if (logAchievementTrigger) LogAchievement(unlockedNow, unlockedBefore);
    return unlockedNow;
}

void NodeGraphComponent::LogAchievement(bool unlockedNow, bool unlockedBefore) const {
    const NewAchievementItem& item = *achievementOnGraphStart;
    if (unlockedNow) {
        // If it was unlocked neither now nor before, nothing is logged here.
        Log::Info("[NodeGraphComponent] 图表 '{0}' 已触发成就：{1} (ID={2}, SteamAPI={3})", graphName,
                  item.AchievementName(), item.AchievementId(), item.SteamApiName());
    } else if (unlockedBefore) {
        Log::Info("[NodeGraphComponent] 图表 '{0}' 对应成就此前已解锁：{1} (ID={2})", graphName, item.AchievementName(),
                  item.AchievementId());
    }
}

}  // namespace afterhours
