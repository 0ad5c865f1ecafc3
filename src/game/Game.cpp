/*
 * Describes the game to the engine as plain data: its title and icon, the scenes to use by name,
 * and two functions for the engine to call. Building the definition registers nothing by itself.
 */
#include "game/Game.h"

#include "game/settings/GameSettingsBootstrap.h"

namespace afterhours {
namespace {

// Each call covers one folder. A new folder needs its function declared in the header and called
// here, or its classes do not reach the registry by this way.
void RegisterClasses(Classes& classes) {
    RegisterSettingsClasses(classes);
    RegisterShellClasses(classes);
    RegisterStoryClasses(classes);
    RegisterItemClasses(classes);
    RegisterProgressClasses(classes);
    RegisterRunClasses(classes);
    RegisterNightClasses(classes);
    RegisterStudentClasses(classes);
    RegisterThreatClasses(classes);
    RegisterMissionClasses(classes);
    RegisterCastClasses(classes);
    RegisterStorySceneClasses(classes);
    RegisterShopClasses(classes);
    RegisterSearchClasses(classes);
    RegisterNovelClasses(classes);
    RegisterBadmintonClasses(classes);
    RegisterDevtoolClasses(classes);
}

}  // namespace

GameDefinition AfterhoursGame() {
    return {
        .title = "课后时光",
        .iconPicture = "ui/app-icon",
        .registerClasses = RegisterClasses,
        .beforeFirstScene = GameSettingsBootstrap::Initialize,
        .firstScene = "BootScene",
        .failureScene = "StartupFailureScene",
    };
}

}  // namespace afterhours
