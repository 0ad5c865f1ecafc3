#include "bench/FrameCosts.h"

#include "engine/core/Service.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SystemEvents.h"
#include "engine/platform/Window.h"
#include "engine/render/Batcher.h"
#include "engine/render/Screen.h"

namespace afterhours {
namespace {

constexpr int UpdatesTimed = 2000;
constexpr int WholeFramesTimed = 60;
constexpr int FramesWaited = 180;

}  // namespace

Figures MeasureUpdates(const std::function<void()>& step) {
    Service<Window>().RequireContext();
    glViewport(0, 0, 0, 0);
    Batcher batcher;
    DrawList list;
    const auto frame = [&] {
        const double time = Timed(WallMilliseconds, [&] {
            step();
            BuildFrame(list);
            for (const DrawList::Shape& shape : list.GetContents().shapes) batcher.AddShape(list.GetContents(), shape);
        });
        batcher.Flush(false);
        glFinish();
        return time;
    };
    return {{"median_ms", Percentile(0.5, UpdatesTimed, frame)},
            {"p99_ms", Percentile(0.99, UpdatesTimed, frame)},
            {"shapes", list.GetContents().shapes.size()}};
}

Figures MeasureWholeFrames(const std::function<void()>& step) {
    const auto frame = [&] {
        Service<Window>().needsRedraw = true;
        step();
    };
    return {{"frame_ms", Percentile(0.5, WholeFramesTimed, [&] { return Timed(WallMilliseconds, frame); })},
            {"frame_cpu_ms", Percentile(0.5, WholeFramesTimed, [&] { return Timed(ProcessorMilliseconds, frame); })},
            {"draw_calls", GetRenderStatistics().drawCalls},
            {"screens_filled", GetRenderStatistics().screensFilled}};
}

Figures MeasureWaiting(const std::function<void()>& step) {
    FramePacer pacer;
    const auto wait = [&] {
        for (int frame = 0; frame < FramesWaited; ++frame) {
            pacer.WaitForNextFrame();
            PumpSystemEvents();
            step();
        }
    };
    wait();  // For the window's own events and the driver's first use of each shader.
    const int drawnBefore = GetRenderStatistics().framesDrawn;
    const double start = WallMilliseconds();
    const double busy = Timed(ProcessorMilliseconds, wait);
    return {{"cpu_percent", 100 * busy / (WallMilliseconds() - start)},
            {"frames_drawn", GetRenderStatistics().framesDrawn - drawnBefore}};
}

}  // namespace afterhours
