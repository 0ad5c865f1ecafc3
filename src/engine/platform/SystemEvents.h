#pragma once

#include <chrono>
#include <vector>

namespace afterhours {

enum class SystemEvent { Paused, Resumed, FocusLost, FocusGained };

// Empties the system's queue. Input is injected into Input and a wish to quit goes to Device; what is returned is for
// the application to pass on.
std::vector<SystemEvent> PumpSystemEvents();
// Sleeps until the time, or until the system has an event waiting. Tells whether one came first; it is left queued.
bool AwaitSystemEvent(std::chrono::steady_clock::time_point until);

}  // namespace afterhours
