/*
 * Applies the display settings at startup and subscribes a shared object to scene loads to restore
 * volumes.
 */
#include "game/settings/GameSettingsBootstrap.h"

#include "engine/core/Service.h"
#include "game/settings/GameSettingsService.h"

namespace afterhours {

void GameSettingsBootstrap::Initialize() {
    GameSettingsService::ApplySavedDisplaySettings();
    auto& bootstrap = Service<GameSettingsBootstrap>();
    // Unsubscribing first keeps a repeated call from subscribing twice.
    Scenes::OnLoaded().Unsubscribe(&bootstrap);
    Scenes::OnLoaded().Subscribe(&bootstrap, &GameSettingsBootstrap::OnSceneLoaded);
}

void GameSettingsBootstrap::OnSceneLoaded(Scene& /*scene*/, LoadMode /*mode*/) {
    using namespace GameSettingsService;
    for (const std::string_view parameterName : VolumeParams) {
        // A volume that was never stored is left as the mixer has it.
        if (HasSavedVolume(parameterName)) ApplyVolume(parameterName, LoadVolume(parameterName));
    }
}

}  // namespace afterhours
