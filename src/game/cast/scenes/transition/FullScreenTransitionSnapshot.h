#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class CanvasGroup;

// A cover that fades and removes itself, whatever has become of the one who put it up.
class FullScreenTransitionSnapshot final : public Component {
public:
    void Initialize(CanvasGroup& group);
    void BeginFadeAndDestroy(float delay, float duration);
    bool IsFading() const { return static_cast<bool>(fadeRoutine); }

private:
    Routine FadeAndDestroyRoutine(float delay, float duration);

    Ref<CanvasGroup> canvasGroup;
    RoutineHandle fadeRoutine;
};

}  // namespace afterhours
