/*
 * Adds the classes of field missions, the phone and map rooms, and the lamp genie to the registry
 * that the caller passes in. The types go in as template arguments, so each needs its header
 * included above. A class missing from these lists is not registered by this function.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/missions/FieldMissionCharacter.h"
#include "game/missions/FieldMissionManager.h"
#include "game/missions/FieldMissionSlotUI.h"
#include "game/missions/MapRoomDisplayBinding.h"
#include "game/missions/MapRoomDisplayClickReceiver.h"
#include "game/missions/MapRoomItem.h"
#include "game/missions/PhoneRoomItem.h"
#include "game/missions/RoomyGrid.h"
#include "game/missions/genie/InteractableLampGenie.h"
#include "game/missions/genie/LampAffectionWish.h"
#include "game/missions/genie/LampDangerArrivalWish.h"
#include "game/missions/genie/LampMoneyWish.h"
#include "game/missions/genie/LampNoInstructorWish.h"
#include "game/missions/genie/LampSnackWish.h"
#include "game/missions/genie/LampStrongBodyWish.h"
#include "game/missions/genie/LampTarvaneMysteryWish.h"

namespace afterhours {

void RegisterMissionClasses(Classes& classes) {
    classes.Add<FieldMissionManager, FieldMissionCharacter, FieldMissionSlotUI, RoomyGrid>();
    classes.Add<PhoneRoomItem, MapRoomItem, MapRoomDisplayBinding, MapRoomDisplayClickReceiver>();
    // The genie goes in together with its wishes; a new wish needs an entry here as well as its
    // include.
    classes.Add<InteractableLampGenie, LampAffectionWish, LampDangerArrivalWish, LampMoneyWish, LampNoInstructorWish,
                LampSnackWish, LampStrongBodyWish, LampTarvaneMysteryWish>();
}

}  // namespace afterhours
