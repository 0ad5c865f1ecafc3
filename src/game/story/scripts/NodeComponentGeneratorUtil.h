#pragma once

#include <vector>

#include "game/story/scripts/ParsedDialogueData.h"

namespace afterhours {

class NodeGraphComponent;

namespace NodeComponentGeneratorUtil {

// Gives the graph one child object and node for each record, linked by the script's ids. An id that names nothing is
// left unlinked; effects, clips and flags stay mere names.
void GenerateNodesForGraph(NodeGraphComponent& graph, std::vector<NewParsedDialogueData>& records);

}  // namespace NodeComponentGeneratorUtil

}  // namespace afterhours
