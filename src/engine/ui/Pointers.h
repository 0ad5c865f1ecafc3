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

// Presses that follow each other by less than this, in real seconds, are one run, whatever pointer made them and
// wherever they went: a player clicking on through lines at four or ten clicks a second. A pause ends the run.
inline constexpr float RunGap = 0.4f;

// In real seconds: when the run began that a press going down now would belong to.
float RunStartOfAPressNow();

}  // namespace Pointers

}  // namespace afterhours
