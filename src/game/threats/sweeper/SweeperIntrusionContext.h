#pragma once

#include "engine/core/Object.h"

namespace afterhours {

class SweeperBreakInCinematic;
class SweeperIntrusionBase;
class Transform;

// Through this the cinematic and the intrusion that it plays see each other.
struct SweeperIntrusionContext {
    void ResetRuntime() {
        SelectedIntrusion = nullptr;
        CurrentVisual = nullptr;
    }

    SweeperBreakInCinematic& Cinematic;
    Ref<SweeperIntrusionBase> SelectedIntrusion{};
    Ref<Transform> CurrentVisual{};
};

}  // namespace afterhours
