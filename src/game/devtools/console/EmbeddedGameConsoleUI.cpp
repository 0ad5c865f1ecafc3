/*
 * Shows or hides the button that opens the console, depending on whether the player's nickname
 * matches the configured one. OnCreated settles the configured nickname, and the first frame then
 * compares it with the one GameFlowManager holds; RefreshConsoleButton repeats the comparison for
 * any name handed to it. A click leads to OpenConsole, which looks for the console if none was
 * assigned.
 */
#include "game/devtools/console/EmbeddedGameConsoleUI.h"

#include <cstdlib>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/IfPresent.h"
#include "game/devtools/console/EmbeddedGameConsole.h"
#include "game/run/GameFlowManager.h"

namespace afterhours {

void EmbeddedGameConsoleUI::Describe(Fields& fields) {
    fields("ConsoleNickname", consoleNickname)("openConsoleButton", openConsoleButton);
    fields("embeddedGameConsole", embeddedGameConsole);
}

void EmbeddedGameConsoleUI::OnCreated() {
    if (!ClaimInstance()) return;
    // A variable that is set but empty overrides too, and the button then stays hidden.
    if (const char* nickname = std::getenv("AFTERHOURS_CONSOLE_NICKNAME")) consoleNickname = nickname;
}

void EmbeddedGameConsoleUI::OnFirstFrame() {
    WhenClicked(openConsoleButton, this, &EmbeddedGameConsoleUI::OpenConsole);
    RefreshConsoleButton(GameFlowManager::Instance ? GameFlowManager::Instance->PlayerNickname() : "");
}

void EmbeddedGameConsoleUI::RefreshConsoleButton(std::string_view nickname) {
    const bool shown = Reveals(nickname);
    SetActive(openConsoleButton, shown);
    Log::Info("[EmbeddedGameConsoleUI] 收到昵称=[{0}]，控制台按钮={1}", nickname, shown ? "显示" : "隐藏");
}

// The default nickname would hand the console to everyone who does not choose a name.
bool EmbeddedGameConsoleUI::Reveals(std::string_view nickname) const {
    if (consoleNickname.empty() || consoleNickname == GameFlowManager::DefaultNickname) return false;
    // Only the player's side is trimmed, so spaces around the configured nickname would keep it
    // from matching.
    return Trim(nickname) == consoleNickname;
}

void EmbeddedGameConsoleUI::OpenConsole() {
    if (!embeddedGameConsole) embeddedGameConsole = EmbeddedGameConsole::Instance;
    if (!embeddedGameConsole) return Log::Warning("[EmbeddedGameConsoleUI] 找不到 EmbeddedGameConsole");
    embeddedGameConsole->Show();
}

}  // namespace afterhours
