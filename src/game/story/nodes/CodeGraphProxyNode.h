#pragma once

#include "game/story/BaseNodeComponent.h"

namespace afterhours {

class CodeBasedNodeGraph;

// The one node that the runtime sees of a graph built in code.
class CodeGraphProxyNode final : public BaseNodeComponent {
public:
    Routine ExecuteNode() override;

    Ref<CodeBasedNodeGraph> targetGraph;
};

}  // namespace afterhours
