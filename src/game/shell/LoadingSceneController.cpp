/*
 * Keeps one tip object at a time and drives a canvas group's alpha between 0 and 1. Enabling the
 * component swaps the tip, while FadeIn and FadeOut both run through Fade.
 */
#include "game/shell/LoadingSceneController.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/Covers.h"

namespace afterhours {

void LoadingSceneController::Describe(Fields& fields) {
    fields("tipPrefabs", tipPrefabs)("container", container)("canvasGroup", canvasGroup);
    fields("fadeInDuration", fadeInDuration)("fadeOutDuration", fadeOutDuration);
}

void LoadingSceneController::OnCreated() {
    Instance = this;
    if (canvasGroup) canvasGroup->alpha = 0;
}

void LoadingSceneController::ShowRandomTip() {
    if (tipPrefabs.empty()) return;
    // The old tip goes before the new one is made, so enabling the cover again does not pile tips
    // up.
    Destroy(current);
    current = Instantiate(Random::Pick(tipPrefabs), container ? *container : Owner());
}

Routine LoadingSceneController::Fade(float from, float to, float duration) {
    if (!canvasGroup) co_return;
    // Set before the first wait, so that the pointer is already blocked while a fade in is still
    // almost invisible.
    canvasGroup->blocksPointer = true;
    co_await FadeCanvasGroup(canvasGroup, from, to, duration);
}

}  // namespace afterhours
