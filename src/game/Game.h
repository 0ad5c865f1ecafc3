#pragma once

#include "engine/app/Application.h"

namespace afterhours {

// The game as the engine runs it: for the player, the test player and the benchmark alike.
GameDefinition AfterhoursGame();

// One for each folder, defined in its Classes.cpp.
void RegisterSettingsClasses(Classes& classes);
void RegisterShellClasses(Classes& classes);
void RegisterStoryClasses(Classes& classes);
void RegisterItemClasses(Classes& classes);
void RegisterProgressClasses(Classes& classes);
void RegisterRunClasses(Classes& classes);
void RegisterNightClasses(Classes& classes);
void RegisterStudentClasses(Classes& classes);
void RegisterThreatClasses(Classes& classes);
void RegisterMissionClasses(Classes& classes);
void RegisterCastClasses(Classes& classes);
void RegisterStorySceneClasses(Classes& classes);
void RegisterShopClasses(Classes& classes);
void RegisterSearchClasses(Classes& classes);
void RegisterNovelClasses(Classes& classes);
void RegisterBadmintonClasses(Classes& classes);
void RegisterDevtoolClasses(Classes& classes);

}  // namespace afterhours
