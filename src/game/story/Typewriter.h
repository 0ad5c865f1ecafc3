#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace afterhours {

class Label;

// Characters a second.
inline constexpr float DefaultTypewriterSpeed = 30;

// Reveals a text as a growing prefix: nothing, then one more UTF-16 unit at each step, with a wait after every step.
// A grapheme, such as a flag, shows once all of its units are due. The cut is blind to markup. The lines are broken as
// those of the whole text, so that no word moves while it is typed. It stands still while a screen covers the story.
// Stop the routine to leave the text where it stands; without a label it only takes its time.
Routine Typewrite(Ref<Label> label, std::string text, float speed, Clock clock = Clock::Scaled);

}  // namespace afterhours
