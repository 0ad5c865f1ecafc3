/*
 * Registers the classes of a run with the scene system in three groups: the flow with the in-game
 * screens, the main menu, and the end of the game. Plain structs such as FlowStep are no
 * components and have no place in the list.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/run/CreditsPanel.h"
#include "game/run/GameEndStatSlot.h"
#include "game/run/GameEndStatsPanelController.h"
#include "game/run/GameEndUIManager.h"
#include "game/run/GameFlowManager.h"
#include "game/run/GameModeTogglePanel.h"
#include "game/run/HiddenUnderStory.h"
#include "game/run/MainMenuUIManager.h"
#include "game/run/MainUIManager.h"
#include "game/run/NicknameInputPanel.h"
#include "game/run/SettingsUIManager.h"

namespace afterhours {

void RegisterRunClasses(Classes& classes) {
    classes.Add<GameFlowManager, MainUIManager, SettingsUIManager, HiddenUnderStory>();
    classes.Add<MainMenuUIManager, CreditsPanel, GameModeTogglePanel, NicknameInputPanel>();
    classes.Add<GameEndUIManager, GameEndStatsPanelController, GameEndStatSlot>();
}

}  // namespace afterhours
