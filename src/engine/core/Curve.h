#pragma once

#include <vector>

namespace afterhours {

// A keyframed function of time: cubic Hermite between its keys, level before the first and after the last.
// In level data: `linear`, `ease-in-out`, or a list of [time, value] or [time, value, inSlope, outSlope].
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    std::vector<Key> keys;  // In order of time.
};

}  // namespace afterhours
