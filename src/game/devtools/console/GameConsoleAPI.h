#pragma once

#include <string_view>

#include "game/devtools/console/CommandResult.h"

// The console for other code. It exists while a run's HUD does, whatever the player's nickname.
namespace afterhours::GameConsoleAPI {

// These tell whether there is a console.
bool Show();
bool Hide();
bool Toggle();

CommandResult Execute(std::string_view command);

}  // namespace afterhours::GameConsoleAPI
