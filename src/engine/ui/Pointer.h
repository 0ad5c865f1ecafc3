#pragma once

#include <vector>

#include "engine/ui/PointerEvent.h"

namespace afterhours {

// Turns the motion, presses and releases of the mouse or of one finger into calls of the handlers.
class Pointer {
public:
    // How far, in screen units, a pressed pointer moves before it drags.
    static constexpr float DragThreshold = 14;

    Pointer(int id, Vec2 position);

    const PointerEvent& State() const { return event; }

    // Also for a pointer that stands still, to notice what has moved under it.
    void MoveTo(Vec2 position);
    // `runStart` as in PointerEvent.
    void Press(float runStart);
    void Release();
    // Ends the press without a click or a drop.
    void Cancel();
    void TurnWheel(float amount);
    // The finger has lifted or the mouse has left the window.
    void Leave();

private:
    void Hover(SceneObject* hit);
    void BeginDrag();
    void LetGo();
    void EndDrag();

    PointerEvent event;
    bool isPressed = false;
    std::vector<Ref<SceneObject>> hovered;  // Innermost first.
    Ref<SceneObject> pressReceiver;
    Ref<SceneObject> clickReceiver;
    Ref<SceneObject> dragReceiver;
};

}  // namespace afterhours
