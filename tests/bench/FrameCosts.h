#pragma once

#include <functional>

#include "bench/Measure.h"
#include "engine/platform/FramePacer.h"

// What the frames of a running application cost. `step` plays one frame of 1/60 s.
namespace afterhours {

// Headless: a frame's update, layout and batching, without the driver's work.
Figures MeasureUpdates(const std::function<void()>& step);
// In a window: a frame that is drawn from edge to edge.
Figures MeasureWholeFrames(const std::function<void()>& step);
// In a window and in real time, as the frame loop turns: what it costs to leave the screen alone.
Figures MeasureWaiting(const std::function<void(FramePacer&)>& turn);

}  // namespace afterhours
