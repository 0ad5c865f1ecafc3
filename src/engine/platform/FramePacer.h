#pragma once

#include <chrono>

namespace afterhours {

// Holds the frame loop to the target frame rate, sleeping away what a frame leaves over. Once nothing but the ambient
// clock has moved for a while, frames come only as that clock steps (and one after a step that may have hidden the
// start of other motion), or as soon as the system has input.
class FramePacer {
public:
    // Returns the length of the frame that now starts, in seconds.
    float WaitForNextFrame();
    // After each frame: whether anything moved in it but for a step of the ambient clock (input, the picture, a
    // sound's volume), and whether its picture changed in a way that the ambient clock alone may not explain.
    void NoteFrame(bool moved, bool drew);

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point CalmFrameDue(SteadyClock::time_point regular) const;

    SteadyClock::time_point frameStart = SteadyClock::now();
    SteadyClock::time_point lastMotion = frameStart;
    bool drewLast = true;
};

}  // namespace afterhours
