/*
 * Adds the story scene classes, and one transition controller, to the engine registry it is
 * handed. A new scene needs both its include above and its name in one of the Add calls below.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/cast/scenes/Story_DrellanEnding.h"
#include "game/cast/scenes/Story_FakeEnding.h"
#include "game/cast/scenes/Story_FurryTrial.h"
#include "game/cast/scenes/Story_ResearchTripDiscussion.h"
#include "game/cast/scenes/Story_RoommateChoice.h"
#include "game/cast/scenes/Story_S6_QuenbyFenwizEncounter.h"
#include "game/cast/scenes/Story_ServiceAreaStudyTrip.h"
#include "game/cast/scenes/Story_TrueEnding.h"
#include "game/cast/scenes/Story_Wobla.h"
#include "game/cast/scenes/transition/WoblaTransitionController.h"

namespace afterhours {

// Fills the caller's registry in place and keeps no reference to it.
void RegisterStorySceneClasses(Classes& classes) {
    classes.Add<Story_ResearchTripDiscussion, Story_RoommateChoice, Story_ServiceAreaStudyTrip>();
    classes.Add<Story_S6_QuenbyFenwizEncounter, Story_FurryTrial, Story_Wobla, WoblaTransitionController>();
    classes.Add<Story_TrueEnding, Story_FakeEnding, Story_DrellanEnding>();
}

}  // namespace afterhours
