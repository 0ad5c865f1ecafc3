/*
 * Adds the badminton components to the registry, with the court, the players and the looks each in
 * a call of their own. The game's RegisterClasses calls this along with the functions of the other
 * folders.
 */
#include "engine/scene/Classes.h"
#include "game/Game.h"
#include "game/badminton/GameManager.h"
#include "game/badminton/KeyHint.h"
#include "game/badminton/MiniGameManager.h"
#include "game/badminton/court/BallController.h"
#include "game/badminton/court/CourtSideDetector.h"
#include "game/badminton/court/GroundDetector.h"
#include "game/badminton/court/ServingSystem.h"
#include "game/badminton/looks/CourtSideCue.h"
#include "game/badminton/looks/FloorShadow.h"
#include "game/badminton/looks/PlayerFigure.h"
#include "game/badminton/looks/ShuttleFigure.h"
#include "game/badminton/looks/Umpire.h"
#include "game/badminton/match/BadmintonGame.h"
#include "game/badminton/players/AIManager.h"
#include "game/badminton/players/PlayerController.h"
#include "game/badminton/players/Racket.h"

namespace afterhours {

void RegisterBadmintonClasses(Classes& classes) {
    // BadmintonUIData is not among these, since it is a plain struct with its own Describe and no
    // component. A new component of this folder belongs in one of these lists.
    classes.Add<MiniGameManager, GameManager, KeyHint, BadmintonGame>();
    classes.Add<BallController, GroundDetector, CourtSideDetector, ServingSystem>();
    classes.Add<PlayerController, Racket, AIManager>();
    classes.Add<PlayerFigure, ShuttleFigure, FloorShadow, Umpire, CourtSideCue>();
}

}  // namespace afterhours
