#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/platform/Display.h"

namespace afterhours {

// A frame that is on time starts when it was due, not when the sleep happened to end, so motion stays even.
float FramePacer::WaitForNextFrame() {
    using namespace std::chrono;
    const bool followsDisplay = Display::IsVSyncOn() || Display::TargetFrameRate() <= 0;
    const int rate = followsDisplay ? Display::NativeMode().refreshRate : Display::TargetFrameRate();
    const steady_clock::time_point due = std::max(frameStart + nanoseconds(seconds(1)) / rate, steady_clock::now());
    std::this_thread::sleep_until(due);
    return duration<float>(due - std::exchange(frameStart, due)).count();
}

}  // namespace afterhours
