#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/cast/Cradwen.h"
#include "game/cast/Drellan.h"
#include "game/cast/Dumbrel.h"
#include "game/cast/Fobbin.h"
#include "game/cast/Gluvane.h"
#include "game/cast/HallucinationController.h"
#include "game/cast/Hulmet.h"
#include "game/cast/Lissop.h"
#include "game/cast/Morrick.h"
#include "game/cast/Nippet.h"
#include "game/cast/Ombrel.h"
#include "game/cast/Oskwin.h"
#include "game/cast/Pemberk.h"
#include "game/cast/Pindle.h"
#include "game/cast/Quenby.h"
#include "game/cast/Strallow.h"
#include "game/cast/Tarvane.h"
#include "game/cast/Yorrel.h"
#include "game/cast/marbolt/Marbolt.h"
#include "game/cast/marbolt/MarboltDancePlayer.h"
#include "game/cast/velmor/ShopItemSlot.h"
#include "game/cast/velmor/Velmor.h"
#include "game/cast/velmor/VelmorShopPanel.h"

namespace afterhours {

void RegisterCastClasses(Classes& classes) {
    classes.Add<CastMember, StudentFigure>();
    classes.Add<Cradwen>();
    classes.Add<Drellan>();
    classes.Add<Dumbrel>();
    classes.Add<Fobbin>();
    classes.Add<Gluvane>();
    classes.Add<HallucinationController>();
    classes.Add<Hulmet>();
    classes.Add<Lissop>();
    classes.Add<Marbolt, MarboltDancePlayer>();
    classes.Add<Morrick>();
    classes.Add<Nippet>();
    classes.Add<Ombrel>();
    classes.Add<Oskwin>();
    classes.Add<Pemberk>();
    classes.Add<Pindle>();
    classes.Add<Quenby>();
    classes.Add<Strallow>();
    classes.Add<Tarvane>();
    classes.Add<Velmor, VelmorShopPanel, ShopItemSlot>();
    classes.Add<Yorrel>();
}

}  // namespace afterhours
