#include "game/Game.h"

namespace afterhours {
namespace {

void RegisterClasses(Classes& classes) {
    RegisterShellClasses(classes);
    RegisterItemClasses(classes);
}

}  // namespace

GameDefinition AfterhoursGame() {
    return {
        .title = "课后时光",
        .iconPicture = "ui/app-icon",
        .registerClasses = RegisterClasses,
        .firstScene = "LoadingScene",
    };
}

}  // namespace afterhours
