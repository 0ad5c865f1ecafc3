#include "game/novel/graph/NodeLayout.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Ranges.h"
#include "game/story/scripts/ScriptLog.h"

namespace afterhours {
namespace {

constexpr float HorizontalSpacing = 250;
constexpr float VerticalSpacing = 120;
constexpr float ChoiceBranchSpacing = 150;
constexpr float StorySpacing = 500;
constexpr float SiblingSpacing = 36;
constexpr float CollisionShift = 48;
constexpr int ColumnLength = 6;

std::vector<std::string> BranchesOf(const ParsedDialogueData& record) {
    if (const auto& test = record.conditionData) return {test->trueNodeId, test->falseNodeId};
    std::vector<std::string> ids;
    for (const ChoiceOptionData& option : record.choices) {
        if (!option.targetNodeId.empty()) ids.push_back(option.targetNodeId);
    }
    for (const std::string& id : record.nextNodeIds) AddOnce(ids, id);
    return ids;
}

}  // namespace

NodeLayout::NodeLayout(const std::vector<ParsedDialogueData>& records, ScriptLog& log) : records(records), log(log) {
    for (const ParsedDialogueData& record : records) {
        if (!recordsById.emplace(record.nodeId, &record).second)
            throw std::runtime_error(Format("the id '{0}' is used twice", record.nodeId));
    }
}

NodeLayout::Positions NodeLayout::CalculateNodePositions() {
    Positions positions;
    float startX = 0;
    for (const std::string& id : FindStartNodes()) {
        log.LogInfo(Format("布局分支: {0} 起始X: {1:F0}", id, startX));
        LayoutResult branch = LayoutFromNode(id, startX);
        positions.merge(branch.positions);
        startX = branch.maxX + StorySpacing;
        log.LogInfo(Format("分支布局完成，下一分支起始X: {0:F0}", startX));
    }
    StackLeftovers(positions, startX);
    log.LogSuccess(Format("布局计算完成，共布局 {0} 个节点", positions.size()));
    return positions;
}

std::vector<std::string> NodeLayout::FindStartNodes() const {
    std::set<std::string> referenced;
    for (const ParsedDialogueData& record : records) {
        for (const std::string& id : record.Targets()) referenced.insert(id);
    }
    std::vector<std::string> starts;
    for (const ParsedDialogueData& record : records) {
        if (!referenced.contains(record.nodeId)) starts.push_back(record.nodeId);
    }
    log.LogInfo(Format("找到 {0} 个起始节点:", starts.size()));
    for (const std::string& id : starts) log.LogInfo("  - " + id);
    return starts;
}

NodeLayout::LayoutResult NodeLayout::LayoutFromNode(const std::string& startId, float startX) {
    LayoutResult result;
    std::map<std::pair<float, float>, int> occupants;
    for (Queue queue{{startId, {startX, 0}}}; !queue.empty(); queue.pop_front()) {
        NodeLayoutInfo node = queue.front();
        if (!processed.insert(node.nodeId).second) continue;
        if (const int earlier = occupants[{node.point.x, node.point.y}]++; earlier > 0) {
            node.point.y += CollisionShift * static_cast<float>(earlier);
            log.LogInfo(Format("检测到位置冲突，节点 {0} Y坐标偏移至: {1:F0}", node.nodeId, node.point.y));
        }
        result.positions[node.nodeId] = node.point;
        result.maxX = std::max(result.maxX, node.point.x);
        if (!recordsById.contains(node.nodeId)) {
            log.LogWarning("数据映射中找不到节点: " + node.nodeId);
            continue;
        }
        log.LogInfo(Format("处理节点: {0} 深度: {1} 位置: ({2:F0}, {3:F0})", node.nodeId, node.depth, node.point.x,
                           node.point.y));
        LayoutChildren(*recordsById.at(node.nodeId), node, queue);
    }
    PostProcessConvergingNodes(result.positions);
    return result;
}

void NodeLayout::LayoutChildren(const ParsedDialogueData& record, const NodeLayoutInfo& placed, Queue& queue) {
    using enum ParsedDialogueData::NodeType;
    const bool fansOut = record.nodeType == Choice || record.nodeType == Condition;
    const std::vector<std::string> children = fansOut ? BranchesOf(record) : record.nextNodeIds;
    const float spacing = fansOut ? ChoiceBranchSpacing : SiblingSpacing;
    const float lift = fansOut ? spacing * (static_cast<float>(children.size()) - 1) / 2 : 0;
    Vec2 point = placed.point + Vec2{HorizontalSpacing, -lift};
    for (const std::string& id : children) {
        if (!id.empty()) queue.push_back({id, point, placed.depth + 1});
        point.y += spacing;
    }
}

// Where branches meet, the line moves to the middle of those that lead to it.
void NodeLayout::PostProcessConvergingNodes(Positions& positions) const {
    std::map<std::string, std::vector<float>> parentHeights;
    for (const ParsedDialogueData& record : records) {
        if (!positions.contains(record.nodeId)) continue;
        for (const std::string& id : record.Targets()) parentHeights[id].push_back(positions[record.nodeId].y);
    }
    for (const auto& [id, heights] : parentHeights) {
        if (heights.size() < 2 || !positions.contains(id)) continue;
        float mean = 0;
        for (const float height : heights) mean += height / static_cast<float>(heights.size());
        log.LogInfo(
            Format("调整汇聚节点 {0} 位置: Y {1:F0} -> {2:F0} (入度: {3})", id, positions[id].y, mean, heights.size()));
        positions[id].y = mean;
    }
}

// Such as a cycle that no line leads into.
void NodeLayout::StackLeftovers(Positions& positions, float startX) const {
    int count = 0;
    for (const ParsedDialogueData& record : records) {
        const int column = count / ColumnLength;
        const Vec2 point{startX + HorizontalSpacing * static_cast<float>(column),
                         VerticalSpacing * static_cast<float>(count % ColumnLength)};
        if (positions.emplace(record.nodeId, point).second) ++count;
    }
    if (count > 0) log.LogWarning(Format("发现 {0} 个未布局的节点，分配默认位置:", count));
}

}  // namespace afterhours
