/*
 * Lists the visual novel's component types for the engine's class registry, in one function that
 * takes the registry by reference and keeps no state of its own.
 */
#include "engine/scene/Classes.h"
#include "game/novel/DialogueManager.h"
#include "game/novel/SaveSystem.h"
#include "game/novel/StoryManager.h"
#include "game/novel/UIManager.h"
#include "game/novel/achievements/Achievement.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/novel/graph/NodeGraph.h"
#include "game/novel/screens/ImageGalleryController.h"
#include "game/novel/screens/NovelAchievementScreen.h"
#include "game/novel/screens/NovelButtonSounds.h"
#include "game/novel/screens/NovelDialogueScreen.h"
#include "game/novel/screens/NovelEndingScreen.h"
#include "game/novel/screens/NovelMainMenu.h"
#include "game/novel/screens/NovelMatchEffects.h"
#include "game/novel/screens/NovelSaveScreen.h"
#include "game/novel/screens/NovelSettingsScreen.h"

namespace afterhours {

// The types are template arguments, so a new class needs its header included above and its name in
// one of the Add calls. The calls differ just in grouping: story services first, then the screens
// and their helpers.
void RegisterNovelClasses(Classes& classes) {
    classes.Add<NodeGraph, StoryManager, DialogueManager, SaveSystem, Achievement, AchievementManager>();
    classes.Add<UIManager, NovelMainMenu, NovelDialogueScreen, NovelSaveScreen, NovelSettingsScreen>();
    classes.Add<NovelAchievementScreen, NovelEndingScreen, NovelMatchEffects, NovelButtonSounds>();
    classes.Add<ImageGalleryController>();
}

}  // namespace afterhours
