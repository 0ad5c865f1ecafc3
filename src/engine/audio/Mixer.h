#pragma once

#include <optional>
#include <string_view>

namespace afterhours {

// Music and SFX both feed Master.
enum class AudioGroup { Master, Music, SFX };

// The gains of the groups. Its parameters are "MasterVolume", "MusicVolume" and "SFXVolume", in decibels, 0 at first.
namespace Mixer {

inline constexpr float SilentDecibels = -80;

// False, or nothing, for an unknown parameter.
bool SetDecibels(std::string_view parameter, float decibels);
std::optional<float> Decibels(std::string_view parameter);

// The factor on everything that a group plays, with the master's.
float Gain(AudioGroup group);

}  // namespace Mixer
}  // namespace afterhours
