#include "game/novel/graph/DialogueNodeGeneratorUtil.h"

#include "engine/core/Format.h"
#include "game/novel/graph/NodeFactory.h"
#include "game/novel/graph/NodeGraph.h"
#include "game/novel/graph/NodeLayout.h"
#include "game/novel/nodes/ChoiceNode.h"
#include "game/story/scripts/ScriptLog.h"

namespace afterhours {
namespace {

// One generation, step by step.
class Generation {
public:
    Generation(const std::vector<ParsedDialogueData>& records, ScriptLog& log) : records(records), log(log) {}

    void CreateNodes() {
        log.LogSection("计算节点布局位置");
        NodeLayout::Positions positions = NodeLayout(records, log).CalculateNodePositions();
        log.LogSection("生成节点实例");
        NodeFactory factory(log);
        for (const ParsedDialogueData& record : records) {
            const auto node = factory.CreateNodeFromData(record);
            if (!node) {
                log.LogError("节点创建失败: " + record.nodeId);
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
        for (const ParsedDialogueData& record : records) {
            BaseNode* node = Find(record.nodeId);
            if (!node) continue;
            for (const std::string& id : record.Targets()) Link(*node, id);
            if (auto* choice = dynamic_cast<ChoiceNode*>(node)) AimOptions(*choice);
        }
        log.LogSuccess(Format("节点连接完成，共建立 {0} 个连接", links));
    }

    void AddTo(NodeGraph& graph) {
        log.LogSection("添加节点到图表");
        for (const ParsedDialogueData& record : records) {
            if (Find(record.nodeId)) graph.AddNode(nodes[record.nodeId]);
        }
        log.LogSuccess(Format("所有节点已成功添加到图表，共 {0} 个节点", nodes.size()));
    }

private:
    BaseNode* Find(const std::string& id) const { return nodes.contains(id) ? nodes.at(id).get() : nullptr; }

    // Not through NodeGraph::ConnectNodes, for a script may loop.
    void Link(BaseNode& parent, const std::string& id) {
        BaseNode* child = Find(id);
        if (!child) return log.LogWarning("  目标节点不存在: " + id);
        parent.AddChild(child->NodeId());
        child->AddParent(parent.NodeId());
        ++links;
        log.LogInfo(Format("  连接: {0} -> {1} (GUID: {2})", parent.originalTextId, id, child->NodeId()));
    }

    void AimOptions(ChoiceNode& choice) const {
        for (ChoiceOption& option : choice.choices) {
            if (const BaseNode* target = Find(option.targetSectionOriginTextId))
                option.targetSectionId = target->NodeId();
        }
    }

    const std::vector<ParsedDialogueData>& records;
    ScriptLog& log;
    std::map<std::string, std::shared_ptr<BaseNode>> nodes;
    int links = 0;
};

}  // namespace

void DialogueNodeGeneratorUtil::GenerateNodesForGraph(NodeGraph& graph,
                                                      const std::vector<ParsedDialogueData>& records) {
    ScriptLog log;
    log.LogHeader("开始生成对话节点");
    const ScopeGuard finish(
        [&] { log.FinalizeLogging("<color=cyan><b>对话节点生成详细日志:</b></color>", "生成完成"); });
    if (records.empty()) return log.LogError("输入参数无效");
    log.LogInfo("目标图表: " + graph.Name());
    log.LogInfo(Format("待生成节点数: {0}", records.size()));
    Generation generation(records, log);
    generation.CreateNodes();
    generation.ConnectNodes();
    generation.AddTo(graph);
}

}  // namespace afterhours
