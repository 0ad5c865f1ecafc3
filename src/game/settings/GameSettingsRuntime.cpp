/*
 * Creates missing volume defaults, applies the display settings on creation, and offers static
 * calls to apply them again.
 */
#include "game/settings/GameSettingsRuntime.h"

#include "game/settings/GameSettingsService.h"

namespace afterhours {

void GameSettingsRuntime::OnCreated() {
    if (!ClaimInstance()) return;
    Owner().SurviveSceneLoads();
    GameSettingsService::EnsureDefaultAudioPreferences();
    // Audio is not applied here but on the first frame, through ReapplyAudioSettings, which logs
    // the volumes before and after.
    GameSettingsService::ApplySavedDisplaySettings();
}

void GameSettingsRuntime::ReapplyAllSettings() {
    GameSettingsService::ApplySavedDisplaySettings();
    ReapplyAudioSettings();
}

void GameSettingsRuntime::ReapplyAudioSettings() {
    GameSettingsService::LogAudioVolumeState("BeforeRuntimeApply");
    GameSettingsService::ApplySavedAudioSettings();
    GameSettingsService::LogAudioVolumeState("AfterRuntimeApply");
}

}  // namespace afterhours
