/*
 * Adds the night's component types to the Classes it is given, grouped into the night itself, the
 * door, the room and the screens. The types are passed as template arguments, which is why their
 * headers are included here. A type that is added to a group needs its own header in the list
 * above.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/night/NightGameAutoPlayer.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/DeliveryCharacter.h"
#include "game/night/door/InteractableDoor.h"
#include "game/night/door/NothingHappenedCharacter.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/night/room/NightGameDialogueTrigger.h"
#include "game/night/screens/DoorHint.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/screens/RoomPanelController.h"
#include "game/night/screens/StudentsOutOfView.h"

namespace afterhours {

void RegisterNightClasses(Classes& classes) {
    classes.Add<NightGameManager, NightGameAutoPlayer>();
    classes.Add<TurnEventManager, InteractableDoor, DeliveryCharacter, NothingHappenedCharacter>();
    classes.Add<InteractableItemVisual, NightGameDialogueTrigger>();
    classes.Add<NightGameUIManager, NightGameDialogueCanvas, RoomPanelController, DoorHint, StudentsOutOfView>();
}

}  // namespace afterhours
