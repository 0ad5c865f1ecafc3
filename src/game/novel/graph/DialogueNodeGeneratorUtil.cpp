/*
 * Turns the parsed lines of a script into linked nodes in a graph. GenerateNodesForGraph runs one
 * Generation through three steps, and their order matters: create the nodes, connect them, add
 * them to the graph. The steps share a map from script ids to nodes. A line may point to a later
 * one, so all nodes must exist before the first link is made. Links are stored as GUIDs, while the
 * script's ids serve only to find the nodes.
 */
#include "game/novel/graph/DialogueNodeGeneratorUtil.h"

#include "engine/core/Format.h"
#include "game/novel/graph/NodeFactory.h"
#include "game/novel/graph/NodeGraph.h"
#include "game/novel/graph/NodeLayout.h"
#include "game/novel/nodes/ChoiceNode.h"
#include "game/story/BoolVariable.h"
#include "game/story/scripts/ScriptLog.h"

namespace afterhours {
namespace {

// One generation, step by step.
class Generation {
public:
    // Keeps references to both arguments, so they must outlive the object.
    Generation(const std::vector<ParsedDialogueData>& records, ScriptLog& log) : records(records), log(log) {}

    void CreateNodes() {
        log.LogSection("创建节点映射关系");
        for (const ParsedDialogueData& record : records)
            log.LogInfo(Format("映射节点: {0} ({1})", record.nodeId, record.nodeType));
        log.LogSection("计算节点布局位置");
        // Positions are worked out from the records alone, before any node exists.
        NodeLayout::Positions positions = NodeLayout(records, log).CalculateNodePositions();
        log.LogSection("生成节点实例");
        NodeFactory factory(log);
        for (const ParsedDialogueData& record : records) {
            log.LogInfo("正在创建节点: " + record.nodeId);
            const auto node = factory.CreateNodeFromData(record);
            if (!node) {
                log.LogError("节点创建失败: " + record.nodeId);
                // A failed record gets no entry in the map. Connect and AddTo then pass over it,
                // and links from other lines to it count as having no target.
                continue;
            }
            node->position = positions[record.nodeId];
            nodes[record.nodeId] = node;
            log.LogSuccess(
                Format("节点创建成功: {0} 位置({1:F0}, {2:F0})", record.nodeId, node->position.x, node->position.y));
        }
    }

    void ConnectNodes() {
        log.LogSection("建立节点连接");
        log.LogInfo("开始建立节点连接");
        for (const ParsedDialogueData& record : records) Connect(record);
        log.LogSuccess(Format("节点连接完成，共建立 {0} 个连接", links));
    }

    void AddTo(NodeGraph& graph) {
        log.LogSection("添加节点到图表");
        // Walks the records and not the map, so nodes enter the graph in script order. The map
        // would give them sorted by id.
        for (const ParsedDialogueData& record : records) {
            if (!Find(record.nodeId)) continue;
            graph.AddNode(nodes[record.nodeId]);
            log.LogInfo("已添加节点到图表: " + nodes[record.nodeId]->nodeName);
        }
        log.LogSuccess(Format("所有节点已成功添加到图表，共 {0} 个节点", nodes.size()));
    }

private:
    BaseNode* Find(const std::string& id) const { return nodes.contains(id) ? nodes.at(id).get() : nullptr; }

    void Connect(const ParsedDialogueData& record) {
        BaseNode* node = Find(record.nodeId);
        if (!node) return log.LogWarning("节点映射中找不到: " + record.nodeId);
        log.LogInfo("处理节点连接: " + record.nodeId);
        // These links come before those of options and branches because the first child is the
        // next node. If nextNodeIds is empty, the first option or the true branch takes that
        // place.
        for (const std::string& id : record.nextNodeIds) {
            if (!Link(*node, id, "  连接: " + record.nodeId)) log.LogWarning("  目标节点不存在: " + id);
        }
        if (auto* choice = dynamic_cast<ChoiceNode*>(node)) ConnectOptions(*choice);
        if (record.conditionData) ConnectBranches(*node, *record.conditionData);
    }

    void ConnectOptions(ChoiceNode& choice) {
        log.LogInfo(Format("  处理选择节点选项 ({0} 个)", choice.choices.size()));
        for (ChoiceOption& option : choice.choices) {
            const std::string& id = option.targetSectionOriginTextId;
            if (const BaseNode* target = Link(choice, id, Format("    选项连接: '{0}'", option.text))) {
                // Until now this field held the script's id, as NodeFactory wrote it. It becomes
                // the GUID of the target here, and stays the script's id if there is no such node.
                option.targetSectionId = target->NodeId();
                log.LogInfo("      原始文本ID已保存: " + id);
                if (option.variableToSet)
                    log.LogInfo(Format("      设置变量: {0} = {1}", option.variableToSet->Name(), option.valueToSet));
            } else {
                log.LogWarning("    选项目标节点不存在: " + id);
            }
        }
    }

    void ConnectBranches(BaseNode& node, const ConditionData& test) {
        log.LogInfo("  处理条件节点连接");
        // The true branch is linked first, so it comes before the false one among the children
        // unless an earlier link already added either.
        Link(node, test.trueNodeId, Format("    True分支: {0}=={1}", test.variableName, test.expectedValue));
        Link(node, test.falseNodeId, Format("    False分支: {0}!={1}", test.variableName, test.expectedValue));
    }

    // Gives the child, if there is such a line. Not through NodeGraph::ConnectNodes, for a script may loop.
    BaseNode* Link(BaseNode& parent, const std::string& id, std::string_view caption) {
        BaseNode* child = Find(id);
        if (!child) return nullptr;
        // Both directions are recorded together, so that the child list of one node and the parent
        // list of the other agree.
        parent.AddChild(child->NodeId());
        child->AddParent(parent.NodeId());
        // Counts successful calls. A pair named both in nextNodeIds and by an option counts twice,
        // although the lists hold each id once.
        ++links;
        log.LogInfo(Format("{0} -> {1} (GUID: {2})", caption, id, child->NodeId()));
        return child;
    }

    const std::vector<ParsedDialogueData>& records;
    ScriptLog& log;
    // Keyed by the script's id, not by the GUID. The nodes are held here until AddTo hands them to
    // the graph.
    std::map<std::string, std::shared_ptr<BaseNode>> nodes;
    int links = 0;
};

}  // namespace

void DialogueNodeGeneratorUtil::GenerateNodesForGraph(NodeGraph& graph,
                                                      const std::vector<ParsedDialogueData>& records) {
    ScriptLog log({.success = "[SUCCESS] ✓ ", .warning = "[WARNING] ⚠ ", .error = "[ERROR] ✗ "});
    log.LogHeader("开始生成对话节点");
    // Closes the log on each way out, including the early return and an exception. It is declared
    // after the log and so runs before the log is destroyed.
    const ScopeGuard finish(
        [&] { log.FinalizeLogging("<color=cyan><b>对话节点生成详细日志:</b></color>", "生成完成"); });
    if (records.empty()) {
        log.LogError("输入参数无效");
        log.LogInfo("nodeGraph: valid");
        return log.LogInfo("parsedNodes: 0 个节点");
    }
    log.LogInfo("目标图表: " + graph.Name());
    log.LogInfo(Format("待生成节点数: {0}", records.size()));
    Generation generation(records, log);
    generation.CreateNodes();
    generation.ConnectNodes();
    generation.AddTo(graph);
}

}  // namespace afterhours
