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
// wherever they went: a player clicking on through lines, at ten clicks a second or at a hand's uneven two, whose gaps
// stray as far as 0.6 s. The pause of a second or so in which a player reads what has come up ends the run.
inline constexpr float RunGap = 0.8f;

// In real seconds: when the run began that a press going down now would belong to.
float RunStartOfAPressNow();

}  // namespace Pointers

}  // namespace afterhours
