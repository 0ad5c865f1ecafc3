#pragma once

#include <vector>

#include "game/story/scripts/ParsedDialogueData.h"

namespace afterhours {

class NodeGraph;

namespace DialogueNodeGeneratorUtil {

// Adds one node for each record, linked by the script's ids. An id that names nothing is left unlinked; an id that two
// records share throws std::runtime_error before anything is added.
void GenerateNodesForGraph(NodeGraph& graph, const std::vector<ParsedDialogueData>& records);

}  // namespace DialogueNodeGeneratorUtil

}  // namespace afterhours
