#pragma once

#include <cstdint>
#include <optional>

namespace afterhours {

// Scaled time follows the time scale; real time goes on while the game is paused. Ambient time is real time for
// what moves only as decoration: where drawing is dear it goes in steps, so that most frames are left unchanged.
enum class Clock { Scaled, Real, Ambient };

// The clocks of the frame loop, in seconds.
namespace Time {

inline constexpr float FixedDelta = 0.02f;
inline constexpr float LongestFrame = 1.f / 3;
inline constexpr float FastestScale = 3;

// The length of this frame.
float Delta(Clock clock = Clock::Scaled);
// The time since the application started.
float Now(Clock clock = Clock::Scaled);
// Like Now, but exact after hours of play.
double PreciseNow(Clock clock = Clock::Scaled);
std::uint64_t Frame();

float Scale();
// From 0 to FastestScale; anything else, NaN too, is brought within.
void SetScale(float scale);
// Steps a second; 0 is one every frame.
void SetAmbientRate(int rate);
// While ambient time goes in steps: the real seconds until the next one, and whether one was taken in this frame.
std::optional<float> UntilAmbientStep();
bool AmbientStepped();

// For the frame loop: starts a frame, takes its fixed steps one by one, and tells how far it is into the next step.
void Advance(float realSeconds);
bool TakeFixedStep();
float FixedStepFraction();

}  // namespace Time
}  // namespace afterhours
