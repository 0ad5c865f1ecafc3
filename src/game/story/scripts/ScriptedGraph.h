#pragma once

#include "game/story/scripts/StoryScript.h"

namespace afterhours {

class NodeGraphComponent;

// The graph's script, checked against the graph's pictures.
StoryScript ReadScriptOf(const NodeGraphComponent& graph);

// Generates the graph's nodes and binds the flags, effects and clips that they name. Each problem is a logged error.
void GenerateFromScript(NodeGraphComponent& graph);

}  // namespace afterhours
