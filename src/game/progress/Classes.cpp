/*
 * Makes the progress components known to the class registry: saves, statistics and file notices in
 * one call, achievements in the other. A new component of this group has to be added here to be
 * registered with them.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/progress/AchievementHubController.h"
#include "game/progress/FileNotices.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewAchievementItemVisual.h"
#include "game/progress/NewAchievementManager.h"
#include "game/progress/NewSaveSystem.h"
#include "game/progress/SaveLoadPanel.h"
#include "game/progress/SaveSlotEntry.h"

namespace afterhours {

void RegisterProgressClasses(Classes& classes) {
    classes.Add<NewSaveSystem, SaveLoadPanel, SaveSlotEntry, GameStatsTracker, FileNotices>();
    classes.Add<NewAchievementManager, NewAchievementItem, NewAchievementItemVisual, AchievementHubController>();
}

}  // namespace afterhours
