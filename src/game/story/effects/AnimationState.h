#pragma once

namespace afterhours {

// How far an animation node of either graph form has got with its effect.
enum class AnimationState { Idle, Playing, Paused, Completed };

}  // namespace afterhours
