/*
 * Runs one tween per effect and puts the canvas back afterwards, whether the tween ends or is
 * stopped. A subclass picks a canvas from StoryCanvases, builds its tween and hands it to Play,
 * which keeps the handle that pausing, resuming and stopping act on. Both ways out go through the
 * subclass's Restore, so Restore must cope with a run that has changed nothing yet.
 */
#include "game/story/effects/CanvasAnimation.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/story/GraphTransitionController.h"

namespace afterhours {

void CanvasAnimation::StopAnimation() {
    // Killed before restoring, so that the tween can't write over the restored values.
    sequence.Kill();
    Restore();
    Log::Info("<color=yellow>[动画]</color> {0} 已停止", animationName);
}

void CanvasAnimation::PauseAnimation() {
    if (!sequence) return;
    sequence.Pause();
    Log::Info("<color=yellow>[动画]</color> {0} 已暂停", animationName);
}

void CanvasAnimation::ResumeAnimation() {
    if (!sequence) return;
    sequence.Resume();
    Log::Info("<color=yellow>[动画]</color> {0} 已恢复", animationName);
}

void CanvasAnimation::ResetAnimation() {
    StopAnimation();
    AnimationDataContainer::ResetAnimation();
}

std::vector<Canvas*> CanvasAnimation::StoryCanvases() {
    std::vector<Canvas*> canvases = FindAll<Canvas>();
    std::erase_if(canvases,
                  [](Canvas* each) { return !each->IsEnabled() || each->worldSpace || &each->Root() != each; });
    // Both runtimes keep their title card in their own scene.
    const Component* card = GraphTransitionController::Instance;
    const auto isElsewhere = [&](Canvas* each) { return card && each->Owner().GetScene() != card->Owner().GetScene(); };
    // With no card, or with no canvas in its scene, nothing is dropped here.
    if (!std::ranges::all_of(canvases, isElsewhere)) std::erase_if(canvases, isElsewhere);
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

void CanvasAnimation::Play(Tween tween, Callback onComplete) {
    const auto finish = [this, onComplete = std::move(onComplete)] {
        // Restored before notifying, so the callback finds the canvas as it was before the run.
        Restore();
        Log::Info("<color=green>[动画]</color> {0} 执行完成", animationName);
        Notify(onComplete);
    };
    sequence = tween.Call(finish, this).Play();
}

}  // namespace afterhours
