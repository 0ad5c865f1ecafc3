/*
 * Carries volume and display settings between the stored preferences and the mixer or the
 * resolution manager. Volumes are stored as linear values from 0 to 1 and become decibels only on
 * the way to the mixer. Applying changes the mixer alone, while saving also writes the preference.
 * Defaults fill gaps and never replace a stored value.
 */
#include "game/settings/GameSettingsService.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/settings/ResolutionManager.h"

namespace afterhours {
namespace {

// Equals -80 dB; at or below it a volume is treated as silence.
constexpr float QuietestAudible = 0.0001f;

// Reads and writes share this key, so a changed prefix would orphan the volumes already stored.
std::string KeyOf(std::string_view parameterName) {
    return Format("Settings_{0}", parameterName);
}

}  // namespace

float GameSettingsService::LinearToDb(float linear) {
    // The threshold also keeps zero away from the logarithm. A value of 0.5 gives about -6 dB, and
    // anything above 1 is clamped to 0 dB.
    return linear <= QuietestAudible ? MinimumDb : 20 * std::log10(Clamp01(linear));
}

float GameSettingsService::DbToLinear(float db) {
    // -20 dB gives 0.1, and any gain above 0 dB comes back as 1.
    return db <= MinimumDb ? 0 : Clamp01(std::pow(10.f, db / 20));
}

bool GameSettingsService::HasSavedVolume(std::string_view parameterName) {
    return Preferences::Has(KeyOf(parameterName));
}

float GameSettingsService::LoadVolume(std::string_view parameterName, float fallbackValue) {
    // Clamped on reading as well, since the stored number or the fallback may lie out of range.
    return Clamp01(Preferences::GetFloat(KeyOf(parameterName), fallbackValue));
}

bool GameSettingsService::ApplyVolume(std::string_view parameterName, float linearValue) {
    if (IsBlank(parameterName)) return false;
    if (Mixer::SetDecibels(parameterName, LinearToDb(linearValue))) return true;
    Log::Warning("[GameSettingsService] AudioMixer 参数不存在、未暴露或不可修改：{0}", parameterName);
    return false;
}

void GameSettingsService::SaveAndApplyVolume(std::string_view parameterName, float linearValue, bool saveImmediately) {
    if (IsBlank(parameterName)) return;
    const float volume = Clamp01(linearValue);
    const bool applied = ApplyVolume(parameterName, volume);
    // Stored even if the mixer refused the value, so that a later apply can still use it.
    Preferences::SetFloat(KeyOf(parameterName), volume);
    if (saveImmediately) Preferences::Save();
    Log::Info("[GameSettingsService] 保存音量：Parameter={0}，Linear={1:F3}，Db={2:F2}，MixerApplied={3}",
              parameterName, volume, LinearToDb(volume), applied);
}

void GameSettingsService::ApplySavedVolume(std::string_view parameterName) {
    const float volume = LoadVolume(parameterName);
    const bool applied = ApplyVolume(parameterName, volume);
    Log::Info("[GameSettingsService] 应用音量：Parameter={0}，Linear={1:F3}，Db={2:F2}，Success={3}", parameterName,
              volume, LinearToDb(volume), applied);
}

void GameSettingsService::ApplySavedAudioSettings() {
    for (const std::string_view parameterName : VolumeParams) ApplySavedVolume(parameterName);
    Log::Info("[GameSettingsService] 已应用保存的音量设置");
}

bool GameSettingsService::SetDefaultVolumeIfMissing(std::string_view parameterName, float defaultValue) {
    // A stored 0 counts as present, so a muted volume stays muted.
    if (IsBlank(parameterName) || HasSavedVolume(parameterName)) return false;
    Preferences::SetFloat(KeyOf(parameterName), Clamp01(defaultValue));
    Log::Info("[GameSettingsService] 创建默认音量：{0}={1:F2}", KeyOf(parameterName), Clamp01(defaultValue));
    return true;
}

void GameSettingsService::EnsureDefaultAudioPreferences() {
    bool created = false;
    // The compound assignment does not short-circuit, so each parameter gets its default even
    // after one was created.
    for (const std::string_view name : VolumeParams) created |= SetDefaultVolumeIfMissing(name, DefaultVolume);
    if (!created) return;
    Preferences::Save();
    Log::Info("[GameSettingsService] 已创建首次运行默认音量设置");
}

void GameSettingsService::ApplySavedDisplaySettings() {
    const auto [index, fullscreen] = ResolutionManager::LoadSettings();
    // With no resolutions the index points at nothing, so only the fullscreen choice is applied.
    if (ResolutionManager::GetAvailableResolutions().empty()) {
        ResolutionManager::SetFullscreen(fullscreen);
    } else {
        ResolutionManager::ApplyResolution(index, fullscreen);
    }
    const int frameRateIndex = ResolutionManager::LoadFrameRateIndex();
    ResolutionManager::ApplyFrameRate(frameRateIndex);
    Log::Info("[GameSettingsService] 已应用显示设置：ResolutionIndex={0}，Fullscreen={1}，FrameRateIndex={2}", index,
              fullscreen, frameRateIndex);
}

void GameSettingsService::LogSingleVolumeState(std::string_view parameterName, std::string_view stage) {
    const std::string key = KeyOf(parameterName);
    const std::optional<float> db = Mixer::Decibels(parameterName);
    // SavedValue and MixerLinear show -1 when there is no value, but MixerDb shows 0, so it means
    // something only when HasMixerValue is true.
    Log::Info(
        "[AudioDebug][{0}] Parameter={1}, Key={2}, HasKey={3}, SavedValue={4:F3}, DefaultValue={5:F3}, "
        "HasMixerValue={6}, MixerDb={7:F2}, MixerLinear={8:F3}, LoadVolumeResult={9:F3}",
        stage, parameterName, key, Preferences::Has(key), Preferences::GetFloat(key, -1), DefaultVolume, db.has_value(),
        db.value_or(0), db ? DbToLinear(*db) : -1, LoadVolume(parameterName));
}

void GameSettingsService::LogAudioVolumeState(std::string_view stage) {
    for (const std::string_view parameterName : VolumeParams) LogSingleVolumeState(parameterName, stage);
}

}  // namespace afterhours
