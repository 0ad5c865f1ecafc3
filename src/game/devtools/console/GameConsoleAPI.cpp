#include "game/devtools/console/GameConsoleAPI.h"

#include "engine/core/Log.h"
#include "game/devtools/console/EmbeddedGameConsole.h"

namespace afterhours::GameConsoleAPI {
namespace {

bool Call(void (EmbeddedGameConsole::*action)()) {
    EmbeddedGameConsole* console = EmbeddedGameConsole::Instance;
    if (console) (console->*action)();
    return console != nullptr;
}

CommandResult WarnOfNoConsole() {
    Log::Warning("[GameConsoleAPI] 找不到 EmbeddedGameConsole。");
    return CommandResult::Fail("找不到 EmbeddedGameConsole。");
}

}  // namespace

bool Show() {
    return Call(&EmbeddedGameConsole::Show) || WarnOfNoConsole().success;
}

bool Hide() {
    return Call(&EmbeddedGameConsole::Hide);
}

bool Toggle() {
    return Call(&EmbeddedGameConsole::Toggle);
}

CommandResult Execute(std::string_view command) {
    return EmbeddedGameConsole::Instance ? EmbeddedGameConsole::Instance->ExecuteCommand(command) : WarnOfNoConsole();
}

}  // namespace afterhours::GameConsoleAPI
