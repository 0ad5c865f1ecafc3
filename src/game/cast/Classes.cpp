#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/cast/Hulmet.h"
#include "game/cast/Ombrel.h"
#include "game/cast/Quenby.h"
#include "game/cast/Tarvane.h"

namespace afterhours {

void RegisterCastClasses(Classes& classes) {
    classes.Add<CastMember, StudentFigure>();
    classes.Add<Hulmet>();
    classes.Add<Ombrel>();
    classes.Add<Quenby>();
    classes.Add<Tarvane>();
}

}  // namespace afterhours
