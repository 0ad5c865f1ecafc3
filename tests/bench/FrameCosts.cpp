/*
 * Measures a frame in three ways: its processor work without the driver, a frame forced to redraw,
 * and a loop in real time on a screen left alone. The frame comes in as a callback, so a bare
 * engine and the whole game can share the code. An application must already be running, since the
 * functions reach for its window and its render statistics. Clocks and percentiles come from
 * bench/Measure.h.
 */
#include "bench/FrameCosts.h"

#include <unistd.h>

#include "engine/core/Service.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/Batcher.h"
#include "engine/render/Screen.h"

namespace afterhours {
namespace {

// With 2000 samples the 99th percentile is sorted entry 1979, which leaves 20 slower ones above
// it, so a single outlier cannot set it.
constexpr int UpdatesTimed = 2000;
constexpr int WholeFramesTimed = 60;
constexpr double MillisecondsWaited = 3000;

// Where the time of the threads that ran all along went: the frame loop, the graphics driver's threads that draw in
// software, and the rest (the sound mixer above all).
Figures ShareByThread(const std::map<int, ThreadTime>& before, double wallMilliseconds) {
    // All three start at 0, so that a kind without threads still gets its figure.
    Figures shares{{"cpu_percent_loop", 0}, {"cpu_percent_drawing", 0}, {"cpu_percent_other", 0}};
    for (const auto& [id, thread] : ThreadMilliseconds()) {
        const auto earlier = before.find(id);
        // A thread started since the first reading has nothing to subtract, so it is left out.
        if (earlier == before.end()) continue;
        const std::string kind = id == getpid() ? "loop" : thread.name.starts_with("llvmpipe") ? "drawing" : "other";
        // The share is of one processor: 1500 ms of work in 3000 ms gives 50, and several busy
        // drawing threads can add up to more than 100.
        shares["cpu_percent_" + kind] += 100 * (thread.milliseconds - earlier->second.milliseconds) / wallMilliseconds;
    }
    return shares;
}

}  // namespace

Figures MeasureUpdates(const std::function<void()>& step) {
    Service<Window>().RequireContext();
    // An empty viewport leaves the driver no pixels to fill.
    glViewport(0, 0, 0, 0);
    Batcher batcher;
    DrawList list;
    const auto frame = [&] {
        const double time = Timed(WallMilliseconds, [&] {
            step();
            BuildFrame(list);
            for (const DrawList::Shape& shape : list.GetContents().shapes) batcher.AddShape(list.GetContents(), shape);
        });
        // Outside the timed part. glFinish waits for the driver, so that leftover work does not
        // run into the next frame's time.
        batcher.Flush(false);
        glFinish();
        return time;
    };
    // The entries are evaluated in order, so the two percentiles come from separate sets of 2000
    // frames and the shapes are those of the last frame.
    return {{"median_ms", Percentile(0.5, UpdatesTimed, frame)},
            {"p99_ms", Percentile(0.99, UpdatesTimed, frame)},
            {"shapes", list.GetContents().shapes.size()}};
}

Figures MeasureWholeFrames(const std::function<void()>& step) {
    const auto frame = [&] {
        // Set again before each step, so that a picture that has not changed is still drawn.
        Service<Window>().needsRedraw = true;
        step();
    };
    return {{"frame_ms", Percentile(0.5, WholeFramesTimed, [&] { return Timed(WallMilliseconds, frame); })},
            {"frame_cpu_ms", Percentile(0.5, WholeFramesTimed, [&] { return Timed(ProcessorMilliseconds, frame); })},
            {"draw_calls", GetRenderStatistics().drawCalls},
            {"screens_filled", GetRenderStatistics().screensFilled}};
}

Figures MeasureWaiting(const std::function<void(FramePacer&)>& turn) {
    FramePacer pacer;
    int turns = 0;
    const auto wait = [&] {
        // Starting again from 0 keeps the turns of the warm-up out of frames_turned.
        turns = 0;
        // The time is checked between turns, so a run can overshoot by the length of its last
        // turn.
        for (const double start = WallMilliseconds(); WallMilliseconds() - start < MillisecondsWaited; ++turns) {
            turn(pacer);
        }
    };
    wait();  // For the window's own events and the driver's first use of each shader.
    const int drawnBefore = GetRenderStatistics().framesDrawn;
    const std::map<int, ThreadTime> threadsBefore = ThreadMilliseconds();
    const double start = WallMilliseconds();
    const double busy = Timed(ProcessorMilliseconds, wait);
    // The shares are divided by the length measured here, not by the nominal 3000 ms.
    const double wall = WallMilliseconds() - start;
    Figures figures = ShareByThread(threadsBefore, wall);
    figures["cpu_percent"] = 100 * busy / wall;
    figures["frames_drawn"] = GetRenderStatistics().framesDrawn - drawnBefore;
    figures["frames_turned"] = turns;
    return figures;
}

}  // namespace afterhours
