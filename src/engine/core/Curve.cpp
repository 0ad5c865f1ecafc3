/*
 * Builds two-key curves and evaluates a curve from the two keys around a time.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace afterhours {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Keys at the same time would divide by zero, so their slope is 0.
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than the time, so of keys with equal times the last one
    // counts and the span below is never 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time, hence the factor span. The default EaseInOut gives 0.15625 at
    // 0.25.
    return rest * rest * ((1 + 2 * t) * previous.value + t * span * previous.outSlope) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->inSlope);
}

}  // namespace afterhours
