#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace afterhours {

// How hard a character's picture shakes and reddens.
struct AngryStyle {
    float duration = 0;
    float shakeStrength = 0;
    float tintStrength = 0;
    float shakeFrequency = 0;
};

// Shakes and tints a picture, and leaves it as it was however the routine ends.
Routine AngryShake(Ref<SceneObject> picture, AngryStyle style, Color tint);

}  // namespace afterhours
