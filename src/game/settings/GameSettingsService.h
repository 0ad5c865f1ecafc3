#pragma once

#include <array>
#include <string_view>

namespace afterhours {

// Carries the player's stored volumes and display choices to the mixer and the screen. A volume is linear, from 0 to 1,
// and is known by the name of its mixer parameter.
namespace GameSettingsService {

inline constexpr std::string_view MasterVolumeParam = "MasterVolume";
inline constexpr std::string_view MusicVolumeParam = "MusicVolume";
inline constexpr std::string_view SfxVolumeParam = "SFXVolume";
inline constexpr std::array VolumeParams{MasterVolumeParam, MusicVolumeParam, SfxVolumeParam};
inline constexpr float DefaultVolume = 1;
inline constexpr float MinimumDb = -80;

float LinearToDb(float linear);
float DbToLinear(float db);

bool HasSavedVolume(std::string_view parameterName);
float LoadVolume(std::string_view parameterName, float fallbackValue = DefaultVolume);
// Stores nothing. False if the mixer has no such parameter.
bool ApplyVolume(std::string_view parameterName, float linearValue);
void SaveAndApplyVolume(std::string_view parameterName, float linearValue, bool saveImmediately);
void ApplySavedVolume(std::string_view parameterName);
void ApplySavedAudioSettings();

// True if it stored the default.
bool SetDefaultVolumeIfMissing(std::string_view parameterName, float defaultValue);
void EnsureDefaultAudioPreferences();

void ApplySavedDisplaySettings();

void LogSingleVolumeState(std::string_view parameterName, std::string_view stage);
void LogAudioVolumeState(std::string_view stage);

}  // namespace GameSettingsService

}  // namespace afterhours
