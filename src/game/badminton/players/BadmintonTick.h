#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace afterhours {

// Counts game time in sixtieths of a second. What draws lots or times a hit goes by these, so that the match is no
// harder at one frame rate than at another.
class BadmintonTick {
public:
    static constexpr float Length = 1.f / 60;

    // Call it once a frame.
    int TakeDue() {
        constexpr float Tolerance = 0.01f;
        owed += Time::Delta() / Length;
        const int due = FloorToInt(owed + Tolerance);
        owed -= static_cast<float>(due);
        return due;
    }

private:
    float owed = 0;
};

}  // namespace afterhours
