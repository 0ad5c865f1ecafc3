/*
 * Builds a graph's nodes from its script, then connects them to the flags, animation data and
 * clips that the script can give only by name. GenerateFromScript reads the script, logs what was
 * wrong, generates the nodes and goes through the records a second time to bind them. Binding
 * finds a node by its record's id, so it has to come after the generation.
 */
#include "game/story/scripts/ScriptedGraph.h"

#include "engine/audio/AudioClip.h"
#include "game/story/BoolVariableManager.h"
#include "game/story/NodeGraphComponent.h"
#include "game/story/effects/AnimationDataContainer.h"
#include "game/story/nodes/AnimationNodeComponent.h"
#include "game/story/nodes/AudioNodeComponent.h"
#include "game/story/nodes/ChoiceNodeComponent.h"
#include "game/story/scripts/NodeComponentGeneratorUtil.h"

namespace afterhours {
namespace {

BoolVariable* FindFlag(std::string_view name) {
    const BoolVariableManager* flags = BoolVariableManager::Shipped();
    return flags ? flags->GetVariable(name) : nullptr;
}

// The node has an option for each of the record's that found its target, in the same order.
void BindFlags(ChoiceNodeComponent& node, const ParsedDialogueData& record) {
    auto option = node.choices.begin();
    for (const ChoiceOptionData& written : record.choices) {
        // A skipped record must not advance `option`: if the first and third of three records
        // found targets, the third record is bound to the node's second option.
        if (!written.resolvedTargetNode) continue;
        option->conditionVariable = FindFlag(written.conditionVariableName);
        option->conditionValue = written.conditionValue;
        option->variableToSet = FindFlag(written.variableName);
        option->valueToSet = written.variableValue;
        ++option;
    }
}

// A null node fails all three casts, so a record without a node is passed over, as is a node of
// another type.
void Bind(BaseNodeComponent* node, const ParsedDialogueData& record) {
    if (auto* choice = dynamic_cast<ChoiceNodeComponent*>(node)) {
        BindFlags(*choice, record);
    } else if (auto* animation = dynamic_cast<AnimationNodeComponent*>(node)) {
        animation->animationData = Assets::Find<AnimationDataContainer>(animation->animationDataName);
    } else if (auto* audio = dynamic_cast<AudioNodeComponent*>(node)) {
        audio->command.audioClip = Assets::Find<AudioClip>(audio->audioClipName);
    }
}

}  // namespace

StoryScript ReadScriptOf(const NodeGraphComponent& graph) {
    return StoryScript::Read(graph.script, ScriptSyntax::Run, [&](auto& key) { return graph.pictures.contains(key); });
}

void GenerateFromScript(NodeGraphComponent& graph) {
    StoryScript script = ReadScriptOf(graph);
    // Problems do not stop the generation, which goes on with whatever lines were read.
    for (const std::string& problem : script.problems) Log::Error(problem);
    graph.dialogueText = script.text;
    NodeComponentGeneratorUtil::GenerateNodesForGraph(graph, script.lines);
    for (const ParsedDialogueData& record : script.lines) Bind(graph.GetNodeByOriginalTextId(record.nodeId), record);
}

}  // namespace afterhours
