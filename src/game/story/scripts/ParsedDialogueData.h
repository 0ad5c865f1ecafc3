#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace afterhours {

class BaseNodeComponent;
class Fields;

// The records of a parsed story script. Both syntaxes give the same ones; each leaves out what it cannot write.

struct AffectionOp {
    void Describe(Fields& fields);

    std::string studentName;
    float delta = 0;
};

struct ChoiceOptionData {
    bool HasCondition() const { return !conditionVariableName.empty(); }
    bool HasVariableToSet() const { return !variableName.empty(); }

    std::string text;
    std::string targetNodeId;
    std::string variableName;
    bool variableValue = true;
    std::string conditionVariableName;
    bool conditionValue = true;
    std::vector<AffectionOp> affectionOps;
    Ref<BaseNodeComponent> resolvedTargetNode;  // Filled by the node component generator.
    int sourceLine = 0;
};

struct ConditionData {
    std::string variableName;
    bool expectedValue = true;
    std::string trueNodeId;
    std::string falseNodeId;
};

struct ParsedDialogueData {
    enum class NodeType { Dialogue, Choice, Condition, Game, Animation, Audio, GameEnd, Achievement, Scene, Graph };

    // The next ids, then a condition's branches or a choice's targets.
    std::vector<std::string> Targets() const;

    NodeType nodeType = NodeType::Dialogue;
    std::string nodeId;
    std::string speaker;
    std::string content;
    std::string spriteKeyword;
    std::string gamePrefabName;
    std::string gameTypeName;  // No line of either syntax writes it; a record made in code may.
    std::string animationDataName;
    std::string audioClipName;
    std::vector<std::string> nextNodeIds;
    std::vector<std::string> achievementIds;
    std::vector<ChoiceOptionData> choices;
    std::optional<ConditionData> conditionData;
    int originalOrder = 0;  // From 0, among the lines that are not empty.
    int sourceLine = 0;     // From 1, as an editor counts.
};

using NewChoiceOptionData = ChoiceOptionData;
using NewParsedDialogueData = ParsedDialogueData;

struct ScriptProblem {
    int line = 0;
    std::string message;
};

}  // namespace afterhours
