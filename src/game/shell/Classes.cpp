#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/shell/LoadingSceneController.h"
#include "game/shell/Sway.h"

namespace afterhours {

void RegisterShellClasses(Classes& classes) {
    classes.Add<LoadingSceneController, Sway>();
}

}  // namespace afterhours
