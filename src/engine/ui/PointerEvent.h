#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace afterhours {

// One pointer, the mouse or a finger, as its handlers see it. Positions are screen positions.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  // Since its last event.
    Vec2 pressPosition;
    float pressTime = 0;  // In real seconds, when it went down.
    float runStart = 0;   // In real seconds, when the run of presses that this one belongs to began (Pointers.h).
    float wheel = 0;      // 0.1 a notch, positive away from the player.
    bool isDragging = false;
    Ref<SceneObject> hit;       // The topmost graphic under the pointer.
    Ref<SceneObject> pressHit;  // The one that was under it when it went down.
    Ref<SceneObject> dragged;   // The object whose DragHandler has this drag.
};

// A component hears of the pointer by deriving from these. An event goes to the hit graphic's object or else its
// nearest ancestor with an enabled handler of that kind, and there to every such handler.

class ClickHandler {
public:
    // On release over the object that was pressed, unless a drag began.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Wherever the pointer is by then; also when another object's drag takes the pointer over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

// Unlike the others this reaches every ancestor: the pointer does not leave a row by moving onto a button in it.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    // Before the dragged object's OnEndDrag.
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace afterhours
