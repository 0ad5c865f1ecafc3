
/*
 * Adds the component types of the search day to the class registry that the caller passes in. It
 * is a plain list and keeps no state, so a new component of this part of the game needs both its
 * include and its entry in one of the calls.
 */
#include "engine/scene/Classes.h"
#include "game/Game.h"
#include "game/search/BusIntroController.h"
#include "game/search/CameraZoomController.h"
#include "game/search/GameTimeSystem.h"
#include "game/search/SearchGameManager.h"
#include "game/search/map/ActivityPoint.h"
#include "game/search/map/DepthSorted.h"
#include "game/search/map/EvacuationEntrance.h"
#include "game/search/map/MapGenerator.h"
#include "game/search/map/NodeGraphResourcePoint.h"
#include "game/search/map/ZoneRing.h"
#include "game/search/missedbus/SearchTimeoutBusPerformance.h"
#include "game/search/missedbus/SearchTimeoutPlayerPerformance.h"
#include "game/search/missedbus/SearchTimeoutSettlementController.h"
#include "game/search/missedbus/WorldTextPop.h"
#include "game/search/player/PlayerController2D.h"
#include "game/search/player/SearchSystem.h"
#include "game/search/player/WalkingFigure.h"
#include "game/search/screen/SearchGameUIManager.h"
#include "game/search/screen/UIHoldButton.h"
#include "game/search/screen/VirtualJoystick.h"

namespace afterhours {

void RegisterSearchClasses(Classes& classes) {
    // The calls follow the folders of the includes: the search folder itself, then map, player,
    // screen and missedbus.
    classes.Add<SearchGameManager, GameTimeSystem, BusIntroController, CameraZoomController>();
    // ResourcePoint has no include under its own name here; its declaration arrives through one of
    // the other headers, so removing an include that seems unrelated can break this line.
    classes.Add<MapGenerator, ResourcePoint, NodeGraphResourcePoint, ActivityPoint, EvacuationEntrance, DepthSorted,
                ZoneRing>();
    classes.Add<PlayerController2D, SearchSystem, WalkingFigure>();
    classes.Add<SearchGameUIManager, VirtualJoystick, UIHoldButton>();
    classes.Add<SearchTimeoutSettlementController, SearchTimeoutBusPerformance, SearchTimeoutPlayerPerformance,
                WorldTextPop>();
}

}  // namespace afterhours
