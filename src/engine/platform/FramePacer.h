#pragma once

#include <chrono>

namespace afterhours {

// Holds the frame loop to the target frame rate, sleeping away what a frame leaves over.
class FramePacer {
public:
    // Returns the length of the frame that now starts, in seconds.
    float WaitForNextFrame();

private:
    std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
};

}  // namespace afterhours
