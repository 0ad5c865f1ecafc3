#pragma once

#include <vector>

#include "game/story/ChoiceOption.h"
#include "game/story/scripts/ParsedDialogueData.h"

namespace afterhours {

class BaseNodeComponent;

// An option of the second game: it leads to a node component, and may change how students feel about the player.
struct NewChoiceOption : ChoiceOption {
    void Describe(Fields& fields);

    void SetTargetNodeComponent(BaseNodeComponent* target);
    // Takes both target ids from the target node; true if that changed one.
    bool SyncFromNodeReference();
    // Only during the night, and only for students who are in the room.
    void ApplyAffectionOps() const;

    Ref<BaseNodeComponent> targetNodeComponent;
    std::vector<AffectionOp> affectionOps;
};

}  // namespace afterhours
