/*
 * Forwards calls from other code to the current EmbeddedGameConsole, looking the instance up anew
 * on each call and reporting its absence through the return value.
 */
#include "game/devtools/console/GameConsoleAPI.h"

#include "engine/core/Log.h"
#include "game/devtools/console/EmbeddedGameConsole.h"

namespace afterhours::GameConsoleAPI {
namespace {

// True means that a console received the call, not that its panel changed: Show on a console
// without a consoleRoot only logs a warning, yet gives true here.
bool Call(void (EmbeddedGameConsole::*action)()) {
    EmbeddedGameConsole* console = EmbeddedGameConsole::Instance;
    if (console) (console->*action)();
    return console != nullptr;
}

void WarnOfNoConsole() {
    Log::Warning("[GameConsoleAPI] 找不到 EmbeddedGameConsole。");
}

}  // namespace

bool Show() {
    if (!EmbeddedGameConsole::Instance) WarnOfNoConsole();
    return Call(&EmbeddedGameConsole::Show);
}

bool Hide() {
    return Call(&EmbeddedGameConsole::Hide);
}

bool Toggle() {
    return Call(&EmbeddedGameConsole::Toggle);
}

CommandResult Execute(std::string_view command) {
    if (EmbeddedGameConsole::Instance) return EmbeddedGameConsole::Instance->ExecuteCommand(command);
    WarnOfNoConsole();
    return CommandResult::Fail("找不到 EmbeddedGameConsole。");
}

}  // namespace afterhours::GameConsoleAPI
