#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace afterhours {

class Label;

// Characters a second.
inline constexpr float DefaultTypewriterSpeed = 30;

// Reveals a text as a growing prefix: nothing, then one more UTF-16 unit at each step, with a wait after every step.
// The cut is blind to markup. Stop the routine to leave the text where it stands; without a label it only takes its
// time.
Routine Typewrite(Ref<Label> label, std::string text, float speed, Clock clock = Clock::Scaled);

}  // namespace afterhours
