/*
 * Keeps a chapter's nodes and the links between them. A link is stored as an id on both ends, the
 * child's in the parent and the parent's in the child, so connecting, disconnecting and removing
 * have to change both sides. Ids are resolved by a scan of the node list, and the cycle check and
 * the validation follow links through that same lookup.
 */
#include "game/novel/graph/NodeGraph.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "game/novel/nodes/ChoiceNode.h"
#include "game/novel/nodes/GameNode.h"

namespace afterhours {

// The nodes are not among the fields, because Prepare builds them from script.
void NodeGraph::Describe(Fields& fields) {
    fields("graphName", graphName)("description", description)("dialogueText", dialogueText);
    fields("graphSprite", graphSprite)("script", script)("musicLines", musicLines)("endingImages", endingImages);
}

void NodeGraph::EndingPicture::Describe(Fields& fields) {
    fields("line", line)("picture", picture);
}

BaseNode* NodeGraph::GetNodeById(std::string_view nodeId) const {
    const auto found = std::ranges::find(nodes, nodeId, &BaseNode::NodeId);
    return found == nodes.end() ? nullptr : found->get();
}

BaseNode* NodeGraph::GetNodeByOriginalTextId(std::string_view originalTextId) const {
    const auto found = std::ranges::find(nodes, originalTextId, &BaseNode::originalTextId);
    return found == nodes.end() ? nullptr : found->get();
}

// Nodes without a text id are left out. If two share one, the later node wins here, whereas
// GetNodeByOriginalTextId returns the earlier.
std::map<std::string, std::string> NodeGraph::GetTextIdToGuidMapping() const {
    std::map<std::string, std::string> mapping;
    for (const auto& node : nodes) {
        if (!node->originalTextId.empty()) mapping[node->originalTextId] = node->NodeId();
    }
    return mapping;
}

void NodeGraph::AddNode(std::shared_ptr<BaseNode> node) {
    if (!node) return Log::Warning("<color=yellow>[节点管理]</color> 尝试添加空节点到NodeGraph '{0}'", graphName);
    // The parent is set even for a node already in the list, and the old value tells whether it
    // had to be corrected.
    const bool wasOurs = std::exchange(node->parentGraph, this) == this;
    if (std::ranges::find(nodes, node) == nodes.end()) {
        // Logged before the push, since the move leaves node empty.
        Log::Info("<color=green>[节点管理]</color> 节点 '{0}' 已添加到NodeGraph '{1}' 并设置父引用", node->nodeName,
                  graphName);
        return nodes.push_back(std::move(node));
    }
    Log::Warning("<color=yellow>[节点管理]</color> 节点 '{0}' 已存在于NodeGraph '{1}' 中", node->nodeName, graphName);
    if (!wasOurs) Log::Info("<color=cyan>[节点管理]</color> 已修正节点 '{0}' 的父引用", node->nodeName);
}

void NodeGraph::RemoveNode(const BaseNode* node) {
    const auto found = std::ranges::find_if(nodes, [&](const auto& each) { return each.get() == node; });
    if (found == nodes.end()) return;
    // The links go first, while the node is still alive: the erase below may free it, and its
    // neighbours would keep an id that no longer resolves.
    for (const auto& other : nodes) {
        other->RemoveParent(node->NodeId());
        other->RemoveChild(node->NodeId());
    }
    (*found)->parentGraph = nullptr;
    Log::Info("<color=orange>[节点管理]</color> 节点 '{0}' 已从NodeGraph '{1}' 中移除并清除父引用", node->nodeName,
              graphName);
    nodes.erase(found);
}

void NodeGraph::ClearAllNodes() {
    if (nodes.empty()) return Log::Info("当前没有节点需要清空");
    Log::Info("已清空 {0} 个节点", std::exchange(nodes, {}).size());
}

void NodeGraph::ConnectNodes(BaseNode* parentNode, BaseNode* childNode) const {
    if (!parentNode || !childNode || WouldCreateCycle(*parentNode, *childNode)) return;
    parentNode->AddChild(childNode->NodeId());
    childNode->AddParent(parentNode->NodeId());
}

void NodeGraph::DisconnectNodes(BaseNode* parentNode, BaseNode* childNode) {
    if (!parentNode || !childNode) return;
    parentNode->RemoveChild(childNode->NodeId());
    childNode->RemoveParent(parentNode->NodeId());
}

// A link closes a cycle if its target already leads back to its origin. With A -> B -> C, linking
// C to A starts the search at A, reaches C and is refused. A node linked to itself matches at
// once.
bool NodeGraph::WouldCreateCycle(const BaseNode& from, const BaseNode& to) const {
    std::set<std::string> visited;
    return HasPathTo(to, from.NodeId(), visited);
}

bool NodeGraph::HasPathTo(const BaseNode& from, const std::string& targetId, std::set<std::string>& visited) const {
    if (from.NodeId() == targetId) return true;
    // The set is shared by the whole search, so a node where branches meet is explored once and an
    // existing loop cannot recurse forever.
    if (!visited.insert(from.NodeId()).second) return false;
    return std::ranges::any_of(from.ChildIds(), [&](const std::string& id) {
        const BaseNode* child = GetNodeById(id);
        return child && HasPathTo(*child, targetId, visited);
    });
}

void NodeGraph::ValidateGraph() const {
    int isolated = 0;
    int deadEnds = 0;
    int brokenLinks = 0;
    for (const BaseNode* node : NodesOf<BaseNode>()) {
        if (node->ChildIds().empty() && node->ParentIds().empty()) {
            ++isolated;
            Log::Warning("发现孤立节点: {0}", node->nodeName);
        }
        // Only choices and games may lack a child without counting as a dead end. Another node
        // with no links at all counts twice, as isolated and as a dead end; one whose only child
        // id resolves to nothing counts as a broken link instead.
        const bool mayEnd = dynamic_cast<const ChoiceNode*>(node) || dynamic_cast<const GameNode*>(node);
        if (node->ChildIds().empty() && !mayEnd) ++deadEnds;
        brokenLinks += CountBrokenLinks(*node, node->ChildIds(), "子节点");
        brokenLinks += CountBrokenLinks(*node, node->ParentIds(), "父节点");
    }
    Log::Info("图表验证完成:\n- 总节点数: {0}\n- 孤立节点: {1}\n- 死胡同节点: {2}\n- 断开连接: {3}", nodes.size(),
              isolated, deadEnds, brokenLinks);
}

int NodeGraph::CountBrokenLinks(const BaseNode& node, const std::vector<std::string>& ids,
                                std::string_view kind) const {
    int broken = 0;
    for (const std::string& id : ids) {
        if (GetNodeById(id)) continue;
        ++broken;
        Log::Warning("节点 {0} 连接到不存在的{1} ID: {2}", node.nodeName, kind, id);
    }
    return broken;
}

}  // namespace afterhours
