#pragma once

#include <optional>

#include "game/devtools/console/CommandResult.h"

namespace afterhours {

class CommandLine;

// Runs a command about a student's affection, or one that moves a student in, out or to the door; none if the line is
// not one.
std::optional<CommandResult> TryAffectionCommand(const CommandLine& line);
std::optional<CommandResult> TryRoomCommand(const CommandLine& line);

}  // namespace afterhours
