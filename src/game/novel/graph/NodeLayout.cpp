/*
 * Places the lines of a script on a chart, one story after another along x. CalculateNodePositions
 * finds the lines that nothing refers to, lays out a story from each with a breadth-first queue,
 * and puts what is left in a grid behind the last story. The methods for children only queue the
 * places they want; LayoutFromNode settles them, skips lines already in processed and shifts those
 * that want the same point. As processed outlives a story, a line shared by two stories belongs to
 * the first that reaches it, and one object serves one calculation.
 */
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
// Added to the largest x of one story to start the next: a story that ends at 750 is followed by
// one at 1250.
constexpr float StorySpacing = 500;
constexpr float SiblingSpacing = 36;
constexpr float CollisionShift = 48;
constexpr int ColumnLength = 6;

void LogIds(ScriptLog& log, std::string_view caption, const auto& ids) {
    log.LogInfo(caption);
    for (const std::string& id : ids) log.LogInfo("  - " + id);
}

}  // namespace

NodeLayout::NodeLayout(const std::vector<ParsedDialogueData>& records, ScriptLog& log) : records(records), log(log) {
    for (const ParsedDialogueData& record : records) {
        // Positions are keyed by id, so two lines with the same id would share one place; the
        // second is refused here.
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
        // Logged before the merge, which moves the entries out of branch.
        for (const auto& [each, point] : branch.positions)
            log.LogInfo(Format("节点 {0} 位置: ({1:F0}, {2:F0})", each, point.x, point.y));
        positions.merge(branch.positions);
        startX = branch.maxX + StorySpacing;
        log.LogInfo(Format("分支布局完成，下一分支起始X: {0:F0}", startX));
    }
    StackLeftovers(positions, startX);
    log.LogSuccess(Format("布局计算完成，共布局 {0} 个节点", positions.size()));
    return positions;
}

// The starts keep the order of the records, which is also the order of the stories along x.
std::vector<std::string> NodeLayout::FindStartNodes() const {
    std::set<std::string> referenced;
    for (const ParsedDialogueData& record : records) {
        for (const std::string& id : record.Targets()) referenced.insert(id);
    }
    std::vector<std::string> starts;
    for (const ParsedDialogueData& record : records) {
        if (!referenced.contains(record.nodeId)) starts.push_back(record.nodeId);
    }
    LogIds(log, "被引用的节点:", referenced);
    LogIds(log, "未被引用的节点（起始节点）:", starts);
    LogIds(log, Format("找到 {0} 个起始节点:", starts.size()), starts);
    return starts;
}

NodeLayout::LayoutResult NodeLayout::LayoutFromNode(const std::string& startId, float startX) {
    log.LogInfo("开始递归布局，起点: " + startId);
    LayoutResult result;
    std::map<std::pair<float, float>, int> occupants;
    // The pop is in the loop header so that both continue statements below also take the node off
    // the queue.
    for (Queue queue{{startId, {startX, 0}}}; !queue.empty(); queue.pop_front()) {
        NodeLayoutInfo node = queue.front();
        if (!processed.insert(node.nodeId).second) {
            log.LogInfo("跳过已处理节点: " + node.nodeId);
            continue;
        }
        // Counted by the place asked for, before any shift. Three lines that all want (250, 0) get
        // y 0, 48 and 96. Children are queued from the shifted point, so they follow it.
        if (const int earlier = occupants[{node.point.x, node.point.y}]++; earlier > 0) {
            node.point.y += CollisionShift * static_cast<float>(earlier);
            log.LogInfo(Format("检测到位置冲突，节点 {0} Y坐标偏移至: {1:F0}", node.nodeId, node.point.y));
        }
        result.positions[node.nodeId] = node.point;
        result.maxX = std::max(result.maxX, node.point.x);
        // A target without a record still gets a place and counts towards maxX, but it has no
        // children to follow.
        if (!recordsById.contains(node.nodeId)) {
            log.LogWarning("数据映射中找不到节点: " + node.nodeId);
            continue;
        }
        log.LogInfo(Format("处理节点: {0} 深度: {1} 位置: ({2:F0}, {3:F0})", node.nodeId, node.depth, node.point.x,
                           node.point.y));
        LayoutChildren(*recordsById.at(node.nodeId), node, queue);
    }
    // Needs every place of the story, so it waits until the queue is empty.
    PostProcessConvergingNodes(result.positions);
    return result;
}

void NodeLayout::LayoutChildren(const ParsedDialogueData& record, const NodeLayoutInfo& placed, Queue& queue) const {
    switch (record.nodeType) {
        case ParsedDialogueData::NodeType::Choice: return LayoutChoiceChildren(record, placed, queue);
        case ParsedDialogueData::NodeType::Condition: return LayoutConditionChildren(record, placed, queue);
        default: return LayoutDialogueChildren(record, placed, queue);
    }
}

void NodeLayout::LayoutChoiceChildren(const ParsedDialogueData& record, const NodeLayoutInfo& placed,
                                      Queue& queue) const {
    log.LogInfo("处理选择节点子节点");
    std::vector<std::string> children;
    for (const ChoiceOptionData& option : record.choices) {
        if (option.targetNodeId.empty()) continue;
        children.push_back(option.targetNodeId);
        log.LogInfo(Format("  选择选项: '{0}' -> {1}", option.text, option.targetNodeId));
    }
    // Links beyond the options come after them, each once. Two options with one target keep two
    // slots in the column; when the queue reaches the second, the line is already placed.
    for (const std::string& id : record.nextNodeIds) {
        if (Includes(children, id)) continue;
        children.push_back(id);
        log.LogInfo("  附加连接: -> " + id);
    }
    // Centres the column on the parent: three children give a height of 300 and shifts of -150, 0
    // and 150, a single child a shift of 0.
    const float height = ChoiceBranchSpacing * (static_cast<float>(children.size()) - 1);
    log.LogInfo(Format("选择节点 {0} 有 {1} 个子节点", record.nodeId, children.size()));
    log.LogInfo(Format("子节点纵向布局: 总高度 {0:F0}, 起始Y {1:F0}", height, placed.point.y - height / 2));
    QueueColumn(children, placed, -height / 2, ChoiceBranchSpacing, queue);
}

void NodeLayout::LayoutConditionChildren(const ParsedDialogueData& record, const NodeLayoutInfo& placed,
                                         Queue& queue) const {
    log.LogInfo("处理条件节点子节点");
    const auto& test = record.conditionData;
    // Without a test no child is queued, so the lines behind it need another way in or end up
    // among the leftovers.
    if (!test) return log.LogWarning(Format("条件节点 {0} 没有条件数据", record.nodeId));
    log.LogInfo(Format("条件节点 {0} 变量: {1}", record.nodeId, test->variableName));
    const auto branch = [&](std::string_view outcome, const std::string& id, float shift) {
        log.LogInfo(Format("  {0}分支: {1}", outcome, id));
        // A missing outcome queues nothing, and the other keeps its own side, 75 off the parent's
        // y.
        if (id.empty()) return;
        const Vec2 point = placed.point + Vec2{HorizontalSpacing, shift};
        queue.push_back({id, point, placed.depth + 1});
        log.LogInfo(Format("  {0}节点位置: ({1:F0}, {2:F0})", outcome, point.x, point.y));
    };
    branch("True", test->trueNodeId, -ChoiceBranchSpacing / 2);
    branch("False", test->falseNodeId, ChoiceBranchSpacing / 2);
}

void NodeLayout::LayoutDialogueChildren(const ParsedDialogueData& record, const NodeLayoutInfo& placed,
                                        Queue& queue) const {
    log.LogInfo("处理对话节点子节点");
    log.LogInfo(Format("对话节点 {0} 有 {1} 个子节点", record.nodeId, record.nextNodeIds.size()));
    // The first child stays level with its parent, and further ones follow at 36, 72 and so on.
    QueueColumn(record.nextNodeIds, placed, 0, SiblingSpacing, queue);
}

void NodeLayout::QueueColumn(const std::vector<std::string>& ids, const NodeLayoutInfo& parent, float firstShift,
                             float spacing, Queue& queue) const {
    Vec2 point = parent.point + Vec2{HorizontalSpacing, firstShift};
    for (int number = 1; const std::string& id : ids) {
        queue.push_back({id, point, parent.depth + 1});
        log.LogInfo(Format("  子节点 {0}: {1} 位置({2:F0}, {3:F0})", number++, id, point.x, point.y));
        point.y += spacing;
    }
}

// Where branches meet, the line moves to the middle of those that lead to it.
void NodeLayout::PostProcessConvergingNodes(Positions& positions) const {
    // Only lines placed in this story count as parents, so one in another story has no say in the
    // mean. All heights are read before a line moves, which makes the result independent of the
    // order of the ids.
    log.LogInfo("开始后处理汇聚节点位置");
    std::map<std::string, std::vector<float>> parentHeights;
    for (const ParsedDialogueData& record : records) {
        if (!positions.contains(record.nodeId)) continue;
        for (const std::string& id : record.Targets()) parentHeights[id].push_back(positions[record.nodeId].y);
    }
    for (const auto& [id, heights] : parentHeights) {
        if (heights.size() < 2 || !positions.contains(id)) continue;
        // Parents at -75 and 75 bring the line to 0. Its x stays, and so do the places of the
        // lines that follow it.
        float mean = 0;
        for (const float height : heights) mean += height / static_cast<float>(heights.size());
        log.LogInfo(
            Format("调整汇聚节点 {0} 位置: Y {1:F0} -> {2:F0} (入度: {3})", id, positions[id].y, mean, heights.size()));
        positions[id].y = mean;
    }
}

// Such as a cycle that no line leads into.
void NodeLayout::StackLeftovers(Positions& positions, float startX) const {
    const auto isLeft = [&](const ParsedDialogueData& record) { return !positions.contains(record.nodeId); };
    const auto count = std::ranges::count_if(records, isLeft);
    if (count > 0) log.LogWarning(Format("发现 {0} 个未布局的节点，分配默认位置:", count));
    int index = 0;
    for (const ParsedDialogueData& record : records) {
        if (!isLeft(record)) continue;
        // Fills a column of six before the next: index 7 goes to column 1, row 1, which is (startX
        // + 250, 120).
        const int column = index / ColumnLength;
        const int row = index++ % ColumnLength;
        const Vec2 point{startX + HorizontalSpacing * static_cast<float>(column),
                         VerticalSpacing * static_cast<float>(row)};
        positions[record.nodeId] = point;
        log.LogInfo(Format("  - {0} ({1}) 位置: ({2:F0}, {3:F0})", record.nodeId, record.nodeType, point.x, point.y));
    }
}

}  // namespace afterhours
