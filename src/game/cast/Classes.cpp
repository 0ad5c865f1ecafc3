#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/cast/Drellan.h"
#include "game/cast/Hulmet.h"
#include "game/cast/Lissop.h"
#include "game/cast/Morrick.h"
#include "game/cast/Ombrel.h"
#include "game/cast/Quenby.h"
#include "game/cast/Tarvane.h"

namespace afterhours {

void RegisterCastClasses(Classes& classes) {
    classes.Add<CastMember, StudentFigure>();
    classes.Add<Drellan>();
    classes.Add<Hulmet>();
    classes.Add<Lissop>();
    classes.Add<Morrick>();
    classes.Add<Ombrel>();
    classes.Add<Quenby>();
    classes.Add<Tarvane>();
}

}  // namespace afterhours
