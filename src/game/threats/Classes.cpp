/*
 * Makes the concrete components of the threats known to the class registry that the caller passes
 * in, in one call that creates no component itself.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/threats/ShrinkToFit.h"
#include "game/threats/hiding/DrellanCrashDrop.h"
#include "game/threats/hiding/HelicopterEntrance.h"
#include "game/threats/hiding/HideSystemManager.h"
#include "game/threats/hiding/HidingSpot.h"
#include "game/threats/hiding/InstructorAvatarController.h"
#include "game/threats/instructor/Fenwiz.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"
#include "game/threats/sweeper/SweeperBreakInCinematic.h"
#include "game/threats/sweeper/SweeperRandomSideIntrusion.h"
#include "game/threats/sweeper/SweeperShadowRevealIntrusion.h"
#include "game/threats/sweeper/SweeperSlideIntrusion.h"

namespace afterhours {

// The types are template arguments, so a class added here also needs its header included above.
// ThreatVisitor, which has fields of its own to describe, is not among them.
void RegisterThreatClasses(Classes& classes) {
    classes.Add<InteractableInstructor, Fenwiz, ShrinkToFit>();
    classes.Add<HideSystemManager, HidingSpot, HelicopterEntrance, DrellanCrashDrop, InstructorAvatarController>();
    classes.Add<InteractableSkarrow, SweeperBreakInCinematic>();
    classes.Add<SweeperSlideIntrusion, SweeperRandomSideIntrusion, SweeperShadowRevealIntrusion>();
}

}  // namespace afterhours
