/*
 * Adds the developer tools' component types to the class registry it is handed, in three calls:
 * the console, the aids for scenes and the image tools.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/devtools/aids/DeveloperSwitches.h"
#include "game/devtools/aids/GridLayoutPreview.h"
#include "game/devtools/aids/ImageAlphaHitTest.h"
#include "game/devtools/aids/ObjectDebugger.h"
#include "game/devtools/aids/TreeBrush.h"
#include "game/devtools/console/ConsolePages.h"
#include "game/devtools/console/EmbeddedGameConsole.h"
#include "game/devtools/console/EmbeddedGameConsoleUI.h"
#include "game/devtools/images/CatEyeFisheye.h"
#include "game/devtools/images/FisheyeEffect.h"
#include "game/devtools/images/ImageNameMapping.h"
#include "game/devtools/images/ImageQualityManager.h"

namespace afterhours {

void RegisterDevtoolClasses(Classes& classes) {
    // The types are given as template arguments, so a component added to these lists needs its
    // header included above as well.
    classes.Add<EmbeddedGameConsole, EmbeddedGameConsoleUI, ConsolePages>();
    classes.Add<ObjectDebugger, GridLayoutPreview, ImageAlphaHitTest, TreeBrush, DeveloperSwitches>();
    classes.Add<FisheyeEffect, CatEyeFisheye, ImageNameMapping, ImageQualityManager>();
}

}  // namespace afterhours
