/*
 * Adds the audio manager, the settings runtime and the version configuration to the class registry
 * it is handed.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/settings/AudioManager.h"
#include "game/settings/GameSettingsRuntime.h"
#include "game/settings/VersionConfig.h"

namespace afterhours {

void RegisterSettingsClasses(Classes& classes) {
    classes.Add<AudioManager, GameSettingsRuntime, VersionConfig>();
}

}  // namespace afterhours
