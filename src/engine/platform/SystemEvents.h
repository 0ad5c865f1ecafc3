#pragma once

#include <vector>

namespace afterhours {

enum class SystemEvent { Paused, Resumed, FocusLost, FocusGained };

// Empties the system's queue. Input is injected into Input and a wish to quit goes to Device; what is returned is for
// the application to pass on.
std::vector<SystemEvent> PumpSystemEvents();

}  // namespace afterhours
