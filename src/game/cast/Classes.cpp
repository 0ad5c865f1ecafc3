/*
 * Registers the cast's classes with the Classes registry: the shared base and figure first, then
 * the characters and their helpers. A new class needs its header included here and its name in one
 * of the Add calls.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/cast/Cradwen.h"
#include "game/cast/Drellan.h"
#include "game/cast/Dumbrel.h"
#include "game/cast/Fobbin.h"
#include "game/cast/Gluvane.h"
#include "game/cast/Hulmet.h"
#include "game/cast/Lissop.h"
#include "game/cast/Morrick.h"
#include "game/cast/Nippet.h"
#include "game/cast/Ombrel.h"
#include "game/cast/Oskwin.h"
#include "game/cast/Pindle.h"
#include "game/cast/Quenby.h"
#include "game/cast/Strallow.h"
#include "game/cast/Tarvane.h"
#include "game/cast/Yorrel.h"
#include "game/cast/marbolt/Marbolt.h"
#include "game/cast/marbolt/MarboltDancePlayer.h"
#include "game/cast/pemberk/HallucinationController.h"
#include "game/cast/pemberk/Pemberk.h"
#include "game/cast/velmor/ShopItemSlot.h"
#include "game/cast/velmor/Velmor.h"
#include "game/cast/velmor/VelmorShopPanel.h"

namespace afterhours {

void RegisterCastClasses(Classes& classes) {
    classes.Add<CastMember, StudentFigure>();
    classes.Add<Cradwen, Drellan, Dumbrel, Fobbin, Gluvane, Hulmet, Lissop, Morrick>();
    classes.Add<Nippet, Ombrel, Oskwin, Pindle, Quenby, Strallow, Tarvane, Yorrel>();
    // From here on, a call holds one character together with the other classes from that
    // character's own folder.
    classes.Add<Marbolt, MarboltDancePlayer>();
    classes.Add<Pemberk, HallucinationController>();
    classes.Add<Velmor, VelmorShopPanel, ShopItemSlot>();
}

}  // namespace afterhours
