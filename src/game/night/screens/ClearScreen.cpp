/*
 * Closes the inventory panel if it is open, unloads the settings if they are loaded and hides the
 * HUD, passing over whichever manager does not exist.
 */
#include "game/night/screens/ClearScreen.h"

#include "game/items/InventoryUIManager.h"
#include "game/run/MainUIManager.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {

void ClearScreen() {
    const auto& bag = InventoryUIManager::Instance;
    if (bag && bag->IsInventoryPanelOpen()) bag->CloseInventoryPanel();
    const auto& scenes = GlobalSceneManager::Instance;
    if (scenes && scenes->IsSettingsLoaded()) scenes->UnloadSettings();
    if (MainUIManager::Instance) MainUIManager::Instance->SetHUDVisible(false);
}

}  // namespace afterhours
