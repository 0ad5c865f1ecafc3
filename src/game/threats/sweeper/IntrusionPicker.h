#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace afterhours {

class SweeperIntrusionBase;

// Picks one of the cinematic's intrusions at random, and avoids the same one twice in a row.
class IntrusionPicker {
public:
    // None if none can be selected.
    SweeperIntrusionBase* PickRandomIntrusion(const std::vector<Ref<SweeperIntrusionBase>>& intrusions);

private:
    Ref<SweeperIntrusionBase> lastSelectedIntrusion;
};

}  // namespace afterhours
