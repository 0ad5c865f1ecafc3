#pragma once

#include <optional>
#include <span>

#include "engine/scene/SceneObject.h"
#include "game/devtools/console/CommandResult.h"

namespace afterhours {

class CommandLine;
class ItemBase;

// Runs a command about money or items; none if the line is not one. `itemPrefabs` are the kinds that can be added
// besides those already in the bag.
std::optional<CommandResult> TryMoneyCommand(const CommandLine& line);
std::optional<CommandResult> TryItemCommand(const CommandLine& line, std::span<const TemplateOf<ItemBase>> itemPrefabs);

}  // namespace afterhours
