#pragma once

#include "engine/core/Math.h"

namespace afterhours {

class Fields;
class SceneObject;

// How large the hotbar's slots are and where their row lies. The sizes suit a finger, and serve the mouse as well.
struct HotbarLayout {
    void Describe(Fields& fields);
    // The container's children are the slots.
    void ApplyTo(SceneObject& container) const;

    bool autoConfigureSlotContainerLayout = true;
    Vec2 androidSlotSize{100, 100};
    float androidSlotSpacing = 14;
    float bottomOffset = 20;
};

}  // namespace afterhours
