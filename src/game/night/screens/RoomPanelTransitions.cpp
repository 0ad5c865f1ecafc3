// The two ways in which the room panel moves from one view to another. Hiding the panel stops either where it is.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "game/night/screens/RoomPanelController.h"
#include "game/night/screens/SnapshotFade.h"

namespace afterhours {

// The arrows are off until the fade ends. If it is stopped midway the last two lines never run,
// and ForceCleanState does their work instead.
Routine RoomPanelController::Transition(int index) {
    if (!rooms[currentIndex] || !rooms[index] || !roomPanelVisible) co_return;
    SetButtonsInteractable(false);
    if (androidForceSnapshot || transitionMode == RoomPanelTransitionMode::SnapshotOnly) {
        co_await CrossFadeTo(index);
    } else {
        co_await BlackFadeTo(index);
    }
    // Gives the new view its input back. It is also what brings the view up when BlackFadeTo had
    // no image and changed only currentIndex.
    ShowCurrentRoom(true);
    RefreshButtons();
}

// Darkens, swaps the view under full black, holds that for a frame and clears again. With the
// default 0.2 seconds each way, the move takes about 0.4.
Routine RoomPanelController::BlackFadeTo(int index) {
    if (!blackFadeImage) {
        Log::Warning("[RoomPanelController] blackFadeImage 未赋值，已回退为立即切换。");
        currentIndex = index;
        co_return;
    }
    blackFadeImage->Owner().SetActive(true);
    blackFadeImage->Owner().SetAsLastSibling();
    co_await FadeBlackLayer(0, 1);
    currentIndex = index;
    ShowCurrentRoom(false);
    co_await NextFrame();
    co_await FadeBlackLayer(1, 0);
    ResetBlackLayer();
}

Routine RoomPanelController::FadeBlackLayer(float from, float to) {
    return Animate(blackFadeDuration, [=, this](float progress) {
        // One curve serves both directions: where it gives 0.25, fading in has alpha 0.25 and
        // fading out 0.75.
        blackFadeImage->color = Color::Black.WithAlpha(Lerp(from, to, fadeCurve.Evaluate(progress)));
    });
}

void RoomPanelController::ResetBlackLayer() {
    if (!blackFadeImage) return;
    blackFadeImage->Owner().SetActive(false);
    // BlackFadeTo turns the object on before its first fade step, so a colour left black could
    // flash.
    blackFadeImage->color = Color::Clear;
}

bool RoomPanelController::IsCover(const SceneObject& object) const {
    return (blackFadeImage && &object == &blackFadeImage->Owner()) ||
           (snapshotImage && &object == &snapshotImage->Owner());
}

// A player who drags an item onto a student just after tapping an arrow sees the student through the cover, and
// means the student: the drop goes to whatever of the room shown lies under the pointer.
void RoomPanelController::OnDrop(const PointerEvent& event) {
    if (!event.hit || !IsCover(*event.hit) || currentIndex >= RoomCount() || !rooms[currentIndex]) return;
    const auto hits = HitTest(event.position);
    const auto under = std::ranges::find_if(hits, [this](const SceneObject* hit) { return !IsCover(*hit); });
    // Only the first object beneath the covers counts. If it is not part of the room shown, the
    // drop is let go and nothing deeper is tried.
    if (under == hits.end() || !(*under)->IsWithin(rooms[currentIndex])) return;
    SceneObject* receiver = ReceiverOf<DropHandler>(*under);
    // Passing the event to this object would bring it straight back here.
    if (!receiver || receiver == &Owner()) return;
    PointerEvent passed = event;
    passed.hit = *under;
    for (Component* component : receiver->GetAll<Component>()) {
        auto* handler = dynamic_cast<DropHandler*>(component);
        if (handler && component->IsActiveAndEnabled()) handler->OnDrop(passed);
    }
}

// Waits for the frame to be drawn, then takes the picture before currentIndex changes, so it shows
// the old view. Without a snapshotImage the view does not change at all, unlike BlackFadeTo, which
// then switches at once.
Routine RoomPanelController::CrossFadeTo(int index) {
    co_await EndOfFrame();
    if (!snapshotImage) {
        Log::Error("[RoomPanel] snapshotImage 未赋值，无法执行交叉淡入淡出。");
        co_return;
    }
    SnapshotFade snapshot(*snapshotImage, ViewportWindow());
    currentIndex = index;
    ShowCurrentRoom(false);
    co_await Animate(crossFadeDuration,
                     [&](float progress) { snapshot.SetProgress(progress, fadeCurve, fadeDarkness); });
}

// The viewport as fractions of the screen, with parts outside the screen cut off. On a 1920 by
// 1080 screen, an area at (480, 270) sized 960 by 540 gives a corner of (0.25, 0.25) and a size of
// (0.5, 0.5). Without a viewport it is the whole screen.
Rect RoomPanelController::ViewportWindow() const {
    const Rect screen{{}, ScreenSize};
    const Rect area = viewport ? viewport->WorldBounds().Intersection(screen) : screen;
    const Vec2 toFraction{1 / ScreenSize.x, 1 / ScreenSize.y};
    return {area.min * toFraction, area.size * toFraction};
}

}  // namespace afterhours
