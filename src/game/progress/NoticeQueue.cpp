/*
 * Shows queued notices one after another through a single routine that runs on the host. Enqueue
 * starts that routine if none is running, and it ends once the queue is empty. A notice stays at
 * the front while it is on screen, which is how Clear finds it along with those that wait.
 */
#include "game/progress/NoticeQueue.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void NoticeQueue::Describe(Fields& fields) {
    fields("notificationParent", notificationParent)("showPosition", showPosition)("hidePosition", hidePosition);
    fields("animationDuration", animationDuration)("displayDuration", displayDuration);
    fields("notificationSound", notificationSound);
}

void NoticeQueue::Enqueue(SceneObject& notice) {
    notice.GetTransform().anchoredPosition = hidePosition;
    notices.emplace_back(&notice);
    if (!showing) showing = host.StartRoutine(ShowAll());
}

void NoticeQueue::Clear() {
    // Stopped first, so that the routine does not go on over a queue that is being emptied.
    showing.Stop();
    for (const Ref<SceneObject>& notice : std::exchange(notices, {})) Destroy(notice);
}

Routine NoticeQueue::ShowAll() {
    for (; !notices.empty(); notices.pop_front()) {
        // A notice destroyed elsewhere while it waited leaves an empty Ref and is skipped.
        if (notices.front()) co_await Show(notices.front());
    }
}

Routine NoticeQueue::Show(Ref<SceneObject> notice) {
    AudioManager::PlaySFX(notificationSound);
    co_await Slide(notice, hidePosition, showPosition);
    co_await Seconds(displayDuration, clock);
    co_await Slide(notice, showPosition, hidePosition);
    Destroy(notice);
}

Routine NoticeQueue::Slide(Ref<SceneObject> notice, Vec2 from, Vec2 to) {
    // Captures by copy, since Slide returns before the animation is done.
    const auto place = [=](float t) {
        if (notice) notice->GetTransform().anchoredPosition = Lerp(from, to, SmoothStep(t));
    };
    return Animate(animationDuration, place, clock);
}

}  // namespace afterhours
