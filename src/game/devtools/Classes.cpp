#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/devtools/console/EmbeddedGameConsole.h"
#include "game/devtools/console/EmbeddedGameConsoleUI.h"

namespace afterhours {

void RegisterDevtoolClasses(Classes& classes) {
    classes.Add<EmbeddedGameConsole, EmbeddedGameConsoleUI>();
}

}  // namespace afterhours
