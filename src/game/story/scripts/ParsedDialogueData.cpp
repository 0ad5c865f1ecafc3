/*
 * Describes the fields of an affection change and gathers the ids a record leads to.
 */
#include "game/story/scripts/ParsedDialogueData.h"

#include "engine/core/Fields.h"

namespace afterhours {

void AffectionOp::Describe(Fields& fields) {
    fields("studentName", studentName)("delta", delta);
}

std::vector<std::string> ParsedDialogueData::Targets() const {
    std::vector<std::string> targets = nextNodeIds;
    // Ids are copied as written, so the list may hold empty, repeated or unknown ones.
    if (conditionData) targets.insert(targets.end(), {conditionData->trueNodeId, conditionData->falseNodeId});
    for (const ChoiceOptionData& option : choices) targets.push_back(option.targetNodeId);
    return targets;
}

}  // namespace afterhours
