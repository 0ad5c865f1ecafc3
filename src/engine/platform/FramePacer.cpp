#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/platform/SystemEvents.h"

namespace afterhours {
namespace {

using namespace std::chrono;

// How long the picture stays still before frames wait for the ambient clock; a typing line or a fade keeps it busy.
constexpr auto CalmAfter = milliseconds(250);
// The longest that a calm frame waits, also where nothing steps.
constexpr auto LongestCalmFrame = milliseconds(83);

}  // namespace

// A frame that is on time starts when it was due, not when the sleep happened to end, so motion stays even.
float FramePacer::WaitForNextFrame() {
    const bool followsDisplay = Display::IsVSyncOn() || Display::TargetFrameRate() <= 0;
    const int rate = followsDisplay ? Display::NativeMode().refreshRate : Display::TargetFrameRate();
    const SteadyClock::time_point regular = std::max(frameStart + nanoseconds(seconds(1)) / rate, SteadyClock::now());
    SteadyClock::time_point due = regular;
    if (!drewLast && SteadyClock::now() - lastMotion >= CalmAfter) {
        due = CalmFrameDue(regular);
        if (AwaitSystemEvent(due)) due = SteadyClock::now();
    } else {
        std::this_thread::sleep_until(due);
    }
    return duration<float>(due - std::exchange(frameStart, due)).count();
}

void FramePacer::NoteFrame(bool moved, bool drew) {
    if (moved) lastMotion = SteadyClock::now();
    drewLast = drew;
}

// The real clock of Time stands at the start of this frame, so the ambient clock's next step is counted from there.
FramePacer::SteadyClock::time_point FramePacer::CalmFrameDue(SteadyClock::time_point regular) const {
    const auto untilStep = duration_cast<SteadyClock::duration>(duration<float>(Time::UntilAmbientStep().value_or(1)));
    return std::max(regular, frameStart + std::min(untilStep, SteadyClock::duration(LongestCalmFrame)));
}

}  // namespace afterhours
