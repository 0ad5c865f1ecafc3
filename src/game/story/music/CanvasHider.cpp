/*
 * Fades root canvases out and later brings the same ones back, driven by two calls that share
 * `entries` and `hidden`. Hide records each canvas with its alpha and input flag, then ends its
 * fade by deactivating it. Restore reads those records but leaves them in the list, so a Hide that
 * follows soon can tell a canvas still fading back from a settled one.
 */
#include "game/story/music/CanvasHider.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace afterhours {
namespace {

// The group must exist at the call, since its alpha is read here as the starting point; after that
// each step checks it, as the canvas may be destroyed mid-fade. From 0.4 to 1, t = 0.5 gives 0.7.
Routine FadeTo(Ref<CanvasGroup> group, float alpha, float duration) {
    const auto step = [group, alpha, from = group->alpha](float t) {
        if (group) group->alpha = std::lerp(from, alpha, t);
    };
    return Animate(duration, step, Clock::Real);
}

Routine FadeOut(Ref<CanvasGroup> group, float duration) {
    co_await FadeTo(group, 0, duration);
    // Runs after the fade has ended, so a Restore that replaces this routine earlier also cancels
    // the deactivation.
    SetActive(group, false);
}

}  // namespace

void CanvasHider::Hide(Component& host, float duration) {
    if (std::exchange(hidden, true)) return;
    // A canvas that is still on its way back keeps the alpha that it is heading for.
    std::erase_if(entries, [](const Entry& entry) { return !entry.canvas || !entry.fade; });
    for (Canvas* canvas : FindAll<Canvas>()) {
        // Nested canvases are passed over, because the group on their root fades them along with
        // it.
        if (&canvas->Root() == canvas) Remember(canvas->Owner());
    }
    for (Entry& entry : entries) {
        auto& group = entry.canvas->GetOrAdd<CanvasGroup>();
        group.blocksPointer = false;
        host.RestartRoutine(entry.fade, FadeOut(&group, duration));
    }
}

void CanvasHider::Restore(Component& host, float duration) {
    if (!std::exchange(hidden, false)) return;
    for (Entry& entry : entries) {
        if (!entry.canvas) continue;
        // Must come before the fade, as a finished FadeOut has left the canvas inactive.
        entry.canvas->SetActive(true);
        auto& group = entry.canvas->GetOrAdd<CanvasGroup>();
        group.blocksPointer = entry.tookInput;
        host.RestartRoutine(entry.fade, FadeTo(&group, entry.shownAlpha, duration));
    }
}

void CanvasHider::Remember(SceneObject& canvas) {
    if (std::ranges::any_of(entries, [&](const Entry& entry) { return entry.canvas == &canvas; })) return;
    const auto& group = canvas.GetOrAdd<CanvasGroup>();
    entries.push_back({&canvas, group.alpha, group.blocksPointer, {}});
}

}  // namespace afterhours
