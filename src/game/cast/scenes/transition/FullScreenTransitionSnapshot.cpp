/*
 * Shows a canvas group in full, then after an optional delay fades it from 1 to 0 and destroys
 * itself.
 */
#include "game/cast/scenes/transition/FullScreenTransitionSnapshot.h"

#include "engine/ui/CanvasGroup.h"
#include "game/shell/Covers.h"

namespace afterhours {

void FullScreenTransitionSnapshot::Initialize(CanvasGroup& group) {
    canvasGroup = &group;
    group.SetShown(true);
}

// A second call restarts the fade, so two never run on the same group.
void FullScreenTransitionSnapshot::BeginFadeAndDestroy(float delay, float duration) {
    RestartRoutine(fadeRoutine, FadeAndDestroyRoutine(delay, duration));
}

Routine FullScreenTransitionSnapshot::FadeAndDestroyRoutine(float delay, float duration) {
    if (delay > 0) co_await RealSeconds(delay);
    co_await FadeCanvasGroup(canvasGroup, 1, 0, duration);
    Destroy(this);
}

}  // namespace afterhours
