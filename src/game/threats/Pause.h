#pragma once

#include "engine/core/Routine.h"

namespace afterhours {

// An authored wait. Unlike Seconds it takes no frame when it is set to nothing.
inline Routine Pause(float seconds, Clock clock = Clock::Scaled) {
    if (seconds > 0) co_await Seconds(seconds, clock);
}

}  // namespace afterhours
