/*
 * Turns parsed script records into linked node components under a graph. A first pass creates an
 * object and a node for each record of a supported type and notes it by its script id; a second
 * pass looks up those ids and joins the nodes. The records are changed on the way, since each
 * choice option receives the node it leads to. Types without a node of their own are logged and
 * skipped, and links to them find nothing.
 */
#include "game/story/scripts/NodeComponentGeneratorUtil.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Transform.h"
#include "game/story/NodeGraphComponent.h"
#include "game/story/nodes/AchievementNodeComponent.h"
#include "game/story/nodes/AnimationNodeComponent.h"
#include "game/story/nodes/AudioNodeComponent.h"
#include "game/story/nodes/ChoiceNodeComponent.h"
#include "game/story/nodes/ConditionNodeComponent.h"
#include "game/story/nodes/DialogueNodeComponent.h"

namespace afterhours {
namespace {

using Record = NewParsedDialogueData;
using NodesById = std::map<std::string, BaseNodeComponent*>;

// Counted in UTF-16 units, not in bytes, as the content is often Chinese.
constexpr int ContentPreviewLength = 8;

// Line breaks become spaces, so that the name stays on one line. A text of 8 units is kept whole;
// one of 9 becomes its first 8 and an ellipsis.
std::string GetContentPreview(std::string_view content) {
    const std::string text = Trim(Replace(Replace(content, "\n", " "), "\r", " "));
    return Utf16Length(text) > ContentPreviewLength ? Utf16Prefix(text, ContentPreviewLength) + "…" : text;
}

// "动画-震动" by the argument, else by the content; with neither, "动画节点".
std::string NameOf(const std::string& kind, const Record& record, const std::string& argument = {}) {
    // The argument is used in full; only the content is shortened.
    const std::string detail = argument.empty() ? GetContentPreview(record.content) : argument;
    return detail.empty() ? kind + "节点" : kind + "-" + detail;
}

// Does what all node types share; the callers fill in their own fields afterwards. The script id
// is kept in originalTextId, from which NewChoiceOption takes its target ids.
template <class Node>
Node& CreateNode(NodeGraphComponent& graph, const Record& record, const std::string& name) {
    SceneObject& object = SceneObject::Create(name, graph);
    object.GetTransform().StretchToParent();
    Node& node = object.Add<Node>();
    node.nodeName = name;
    node.originalTextId = record.nodeId;
    graph.AddNode(&node);
    return node;
}

// Without a speaker the name says narrator ("旁白"), while speakerName itself stays empty.
BaseNodeComponent* CreateDialogueNode(NodeGraphComponent& graph, const Record& record) {
    const std::string preview = GetContentPreview(record.content);
    const std::string name =
        "对话-" + (record.speaker.empty() ? "旁白" : record.speaker) + (preview.empty() ? "" : "-" + preview);
    auto& node = CreateNode<DialogueNodeComponent>(graph, record, name);
    node.speakerName = record.speaker;
    node.dialogueText = record.content;
    node.SetCharacterKey(record.spriteKeyword);
    Log::Info(record.spriteKeyword.empty()
                  ? "<color=grey>[NodeComponentGenerator]</color> 对话节点 '{0}' 无立绘键，运行时回退说话者名 '{1}'"
                  : "<color=cyan>[NodeComponentGenerator]</color> 对话节点 '{0}' 立绘键 = '{1}'",
              record.nodeId, node.CharacterKey());
    return &node;
}

// Sets only the prompt. The options wait for ConnectNodes, because their target nodes may not
// exist yet.
BaseNodeComponent* CreateChoiceNode(NodeGraphComponent& graph, const Record& record) {
    auto& node = CreateNode<ChoiceNodeComponent>(graph, record, NameOf("选择", record));
    node.promptText = record.content;
    return &node;
}

BaseNodeComponent* CreateConditionNode(NodeGraphComponent& graph, const Record& record) {
    // A record without condition data still gets a node, with no variable name and true as the
    // expected value.
    const ConditionData condition = record.conditionData.value_or(ConditionData());
    auto& node = CreateNode<ConditionNodeComponent>(
        graph, record, "条件-" + (condition.variableName.empty() ? "未知" : condition.variableName));
    node.variableName = condition.variableName;
    node.expectedValue = condition.expectedValue;
    return &node;
}

BaseNodeComponent* CreateAnimationNode(NodeGraphComponent& graph, const Record& record) {
    auto& node = CreateNode<AnimationNodeComponent>(graph, record, NameOf("动画", record, record.animationDataName));
    node.animationDescription = record.content;
    node.animationDataName = record.animationDataName;
    return &node;
}

BaseNodeComponent* CreateAudioNode(NodeGraphComponent& graph, const Record& record) {
    auto& node = CreateNode<AudioNodeComponent>(graph, record, NameOf("音频", record, record.audioClipName));
    node.audioDescription = record.content;
    node.audioClipName = record.audioClipName;
    return &node;
}

BaseNodeComponent* CreateAchievementNode(NodeGraphComponent& graph, const Record& record) {
    auto& node = CreateNode<AchievementNodeComponent>(graph, record, NameOf("成就", record));
    node.description = record.content;
    return &node;
}

// Returns null for a type it does not support, such as Game or Scene. The caller then leaves the
// id out of its map.
BaseNodeComponent* CreateNodeComponent(NodeGraphComponent& graph, const Record& record) {
    switch (record.nodeType) {
        using enum Record::NodeType;
        case Dialogue: return CreateDialogueNode(graph, record);
        case Choice: return CreateChoiceNode(graph, record);
        case Condition: return CreateConditionNode(graph, record);
        case Animation: return CreateAnimationNode(graph, record);
        case Audio: return CreateAudioNode(graph, record);
        case Achievement: return CreateAchievementNode(graph, record);
        default: Log::Warning("[NodeComponentGenerator] 不支持的节点类型: {0}", record.nodeType); return nullptr;
    }
}

// Null for an unknown id. Looking up with the map's [] instead would need a map that can change,
// and would add an empty entry.
BaseNodeComponent* Find(const NodesById& nodes, const std::string& id) {
    const auto found = nodes.find(id);
    return found == nodes.end() ? nullptr : found->second;
}

// Needs the map to be complete, as a link may point forward in the script. An id without a node
// reaches ConnectTo and the branch setters as null.
void ConnectNodes(BaseNodeComponent& node, Record& record, const NodesById& nodes) {
    for (const std::string& id : record.nextNodeIds) node.ConnectTo(Find(nodes, id));
    if (auto* condition = dynamic_cast<ConditionNodeComponent*>(&node); condition && record.conditionData) {
        condition->SetTrueNode(Find(nodes, record.conditionData->trueNodeId));
        condition->SetFalseNode(Find(nodes, record.conditionData->falseNodeId));
    }
    auto* choice = dynamic_cast<ChoiceNodeComponent*>(&node);
    if (!choice) return;
    for (NewChoiceOptionData& option : record.choices) {
        // Written even when nothing is found, so a node left from an earlier run does not stay in
        // the record. It is set before the option is passed on, and a target that was not found
        // gets no connection.
        option.resolvedTargetNode = Find(nodes, option.targetNodeId);
        if (option.resolvedTargetNode) choice->AddChoiceConnection(option, option.resolvedTargetNode);
    }
}

}  // namespace

void NodeComponentGeneratorUtil::GenerateNodesForGraph(NodeGraphComponent& graph, std::vector<Record>& records) {
    NodesById nodes;
    for (const Record& record : records) {
        // Ids should be unique: a repeated one replaces the earlier entry, so links lead to the
        // last node created with it.
        if (BaseNodeComponent* node = CreateNodeComponent(graph, record)) nodes[record.nodeId] = node;
    }
    // Skipped records have no entry in the map and are passed over here.
    for (Record& record : records) {
        if (BaseNodeComponent* node = Find(nodes, record.nodeId)) ConnectNodes(*node, record, nodes);
    }
    Log::Info("<color=green>[NodeComponentGenerator]</color> 成功生成 {0} 个节点组件", nodes.size());
}

}  // namespace afterhours
