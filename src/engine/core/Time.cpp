/*
 * Keeps three running clocks in one shared record and moves them together once a frame.
 * Time::Advance limits the real length of the frame, scales it, lets the ambient clock catch up,
 * and adds the scaled part to a store of time that TakeFixedStep draws down by FixedDelta. So
 * Advance comes first in a frame, then TakeFixedStep until it gives false, and FixedStepFraction
 * last.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace afterhours {
namespace {

struct Reading {
    float delta = 0;
    double now = 0;

    // The sum is a double, so a short frame still counts in full after hours; only the length of
    // one frame is a float.
    void Advance(float seconds) { now += delta = seconds; }
};

struct Clocks {
    Reading scaled;
    Reading real;
    Reading ambient;
    int ambientRate = 0;
    float scale = 1;
    float unstepped = 0;
    std::uint64_t frame = 0;
};

const Reading& Read(Clock clock) {
    const Clocks& clocks = Service<Clocks>();
    return clock == Clock::Scaled ? clocks.scaled : clock == Clock::Real ? clocks.real : clocks.ambient;
}

// A step takes the whole lag, so ambient time never drifts from real time. At a rate of 10 and
// frames of 1/60 s, five frames lag 0.083 s and give a delta of 0; the sixth reaches 0.1 s and
// steps. The slack keeps a rounding error in that sum from costing a seventh frame.
void AdvanceAmbient(Clocks& clocks) {
    constexpr double Slack = 0.002;
    const double lag = clocks.real.now - clocks.ambient.now;
    const bool isDue = clocks.ambientRate <= 0 || lag >= 1.0 / clocks.ambientRate - Slack;
    clocks.ambient.Advance(isDue ? static_cast<float>(lag) : 0);
}

}  // namespace

float Time::Delta(Clock clock) {
    return Read(clock).delta;
}

float Time::Now(Clock clock) {
    return static_cast<float>(Read(clock).now);
}

double Time::PreciseNow(Clock clock) {
    return Read(clock).now;
}

std::uint64_t Time::Frame() {
    return Service<Clocks>().frame;
}

float Time::Scale() {
    return Service<Clocks>().scale;
}

void Time::SetScale(float scale) {
    // Past the fastest, a frame could owe more fixed steps than it can ever take.
    Service<Clocks>().scale = std::isnan(scale) ? 0 : Clamp(scale, 0.f, FastestScale);
}

void Time::SetAmbientRate(int rate) {
    Service<Clocks>().ambientRate = rate;
}

std::optional<float> Time::UntilAmbientStep() {
    const Clocks& clocks = Service<Clocks>();
    if (clocks.ambientRate <= 0) return std::nullopt;
    // Without the slack of AdvanceAmbient, so that a frame that waits this long certainly steps.
    return static_cast<float>(std::max(0.0, clocks.ambient.now + 1.0 / clocks.ambientRate - clocks.real.now));
}

bool Time::AmbientStepped() {
    const Clocks& clocks = Service<Clocks>();
    return clocks.ambientRate > 0 && clocks.ambient.delta > 0;
}

void Time::Advance(float realSeconds) {
    Clocks& clocks = Service<Clocks>();
    // A stall of 2 s counts as LongestFrame, so even at FastestScale a frame adds no more than 1
    // s, or 50 fixed steps.
    clocks.real.Advance(Clamp(realSeconds, 0.f, LongestFrame));
    clocks.scaled.Advance(clocks.real.delta * clocks.scale);
    AdvanceAmbient(clocks);
    clocks.unstepped += clocks.scaled.delta;
    ++clocks.frame;
}

bool Time::TakeFixedStep() {
    float& unstepped = Service<Clocks>().unstepped;
    if (unstepped < FixedDelta) return false;
    unstepped -= FixedDelta;
    return true;
}

// Below 1 only once TakeFixedStep has returned false: 0.005 s left over gives 0.25.
float Time::FixedStepFraction() {
    return Service<Clocks>().unstepped / FixedDelta;
}

}  // namespace afterhours
