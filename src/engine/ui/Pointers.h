#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace afterhours {

// The mouse and the fingers, each a Pointer of its own. Only the mouse's left button presses.
namespace Pointers {

// For the frame loop: sends this frame's input to the handlers.
void Update();

// Raised for every press, before its handlers, with the object that was hit or none.
Event<SceneObject*>& OnPress();

}  // namespace Pointers

}  // namespace afterhours
