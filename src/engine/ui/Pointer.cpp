/*
 * Tracks one pointer and sends its events to handlers. MoveTo refreshes the hit and the hovered
 * chain, Press fixes the receivers from that hit, and Release or Cancel clears them again, so a
 * position must be set through MoveTo before a press or release is judged there. A drag begins
 * inside MoveTo and takes the press over from the other receivers.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/ui/HitTest.h"

namespace afterhours {
namespace {

template <class Handler>
void Send(SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    const std::vector<Component*> found = object->GetAll<Component>();
    // Handlers may add and destroy components.
    for (const Ref<Component>& component : std::vector<Ref<Component>>(found.begin(), found.end())) {
        // Whether it is still there and enabled is asked just before its call, since an earlier
        // handler may have changed that.
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsActiveAndEnabled())
            Guarded("a pointer handler", [&] { (handler->*method)(event); });
    }
}

bool Holds(const std::vector<Ref<SceneObject>>& objects, const SceneObject* object) {
    return std::ranges::any_of(objects, [&](const auto& each) { return each.Get() == object; });
}

}  // namespace

Pointer::Pointer(int id, Vec2 position) {
    event.pointerId = id;
    event.position = position;
}

void Pointer::MoveTo(Vec2 position) {
    event.delta = position - event.position;
    event.position = position;
    Hover(TopHit(position));
    // A pointer that stands still has refreshed its hover by now, but sends no drag.
    if (!isPressed || event.delta == Vec2{}) return;
    // With a threshold of 14, a move from the press by (10, 0) is no drag yet, but one by (10,
    // 10), about 14.1 away, is.
    if (dragReceiver && !event.isDragging && Distance(position, event.pressPosition) >= DragThreshold) BeginDrag();
    Send(event.dragged, &DragHandler::OnDrag, event);
}

void Pointer::Press(float runStart) {
    if (isPressed) Cancel();
    isPressed = true;
    event.pressPosition = event.position;
    event.pressTime = Time::Now(Clock::Real);
    event.runStart = runStart;
    event.pressHit = event.hit;
    pressReceiver = ReceiverOf<PressHandler>(event.hit);
    clickReceiver = ReceiverOf<ClickHandler>(event.hit);
    dragReceiver = ReceiverOf<DragHandler>(event.hit);
    Send(pressReceiver, &PressHandler::OnPointerDown, event);
}

void Pointer::Release() {
    if (!isPressed) return;
    // Worked out before LetGo clears clickReceiver. After a drag began that is already null, so
    // there is no click.
    const Ref<SceneObject> clicked = ReceiverOf<ClickHandler>(event.hit) == clickReceiver ? clickReceiver : nullptr;
    LetGo();
    Send(clicked, &ClickHandler::OnPointerClick, event);
    if (event.dragged) Send(ReceiverOf<DropHandler>(event.hit), &DropHandler::OnDrop, event);
    // Comes last, as it clears event.dragged, which the drop still needs.
    EndDrag();
}

void Pointer::Cancel() {
    LetGo();
    EndDrag();
}

void Pointer::TurnWheel(float amount) {
    event.wheel = amount;
    Send(ReceiverOf<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
    event.wheel = 0;
}

// Cancels first, so that the handlers which end the press still see the last hit.
void Pointer::Leave() {
    Cancel();
    Hover(nullptr);
}

void Pointer::Hover(SceneObject* hit) {
    event.hit = hit;
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* each = hit; each; each = each->Parent()) chain.emplace_back(each);
    // The new chain is in place before any handler runs. Moving from a row onto its button leaves
    // the row in both chains, so only the button is entered.
    const auto before = std::exchange(hovered, chain);
    for (const auto& object : before) {
        if (!Holds(chain, object)) Send(object, &HoverHandler::OnPointerExit, event);
    }
    for (const auto& object : chain) {
        if (!Holds(before, object)) Send(object, &HoverHandler::OnPointerEnter, event);
    }
}

void Pointer::BeginDrag() {
    event.isDragging = true;
    event.dragged = dragReceiver;
    clickReceiver = nullptr;
    // An object that receives both press and drag keeps its press until release; another one is
    // let go now.
    if (pressReceiver != dragReceiver) Send(std::exchange(pressReceiver, nullptr), &PressHandler::OnPointerUp, event);
    Send(event.dragged, &DragHandler::OnBeginDrag, event);
    // What is dragged usually stops catching the pointer as the drag begins.
    Hover(TopHit(event.position));
}

void Pointer::LetGo() {
    isPressed = false;
    clickReceiver = dragReceiver = nullptr;
    // Emptied before the call, so that a press gets no second OnPointerUp.
    Send(std::exchange(pressReceiver, nullptr), &PressHandler::OnPointerUp, event);
}

void Pointer::EndDrag() {
    // The handler still sees isDragging and dragged as they were during the drag.
    Send(event.dragged, &DragHandler::OnEndDrag, event);
    event.isDragging = false;
    event.dragged = nullptr;
}

}  // namespace afterhours
