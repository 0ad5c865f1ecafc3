/*
 * Drives the HUD: a line with money and bag space, a notification that hides itself, and the
 * buttons for settings, bag and menu. Inventory events, scene activation and refreshes all end in
 * UpdateResourceDisplay, which reads the totals afresh. Hiding the HUD is counted, so that several
 * callers can ask for it independently.
 */
#include "game/run/MainUIManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryUIManager.h"
#include "game/run/GameFlowManager.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {

void MainUIManager::Describe(Fields& fields) {
    UIManagerBase::Describe(fields);
    fields("settingsButton", settingsButton)("inventoryButton", inventoryButton);
    fields("returnToMenuButton", returnToMenuButton)("resourceText", resourceText)("hudCanvas", hudCanvas);
    fields("notificationText", notificationText)("notificationRoot", notificationRoot);
    fields("notificationDuration", notificationDuration);
}

void MainUIManager::Initialize() {
    BindButton(settingsButton, OnSettingsClicked);
    BindButton(inventoryButton, OnInventoryClicked);
    BindButton(returnToMenuButton, OnReturnToMenuClicked);
    if (InventoryManager* inventory = InventoryManager::Instance) {
        inventory->OnInventoryChanged.Subscribe(this, &MainUIManager::UpdateResourceDisplay);
        // The amount in the event is ignored, as the line is rebuilt from the bag as a whole.
        inventory->OnMoneyChanged.Subscribe(this, [this](float) { UpdateResourceDisplay(); });
    }
    // A notification shown before this point has its timer running, and hiding it here would cut
    // it short.
    if (!pendingHide) HideNotification();
    UpdateResourceDisplay();
}

void MainUIManager::RefreshUI() {
    UIManagerBase::RefreshUI();
    UpdateResourceDisplay();
}

void MainUIManager::UpdateResourceDisplay() {
    const InventoryManager* bag = InventoryManager::Instance;
    if (!bag || !resourceText) return;
    resourceText->text = Format("💰 {0}    📦 {1}/{2}", bag->Money(), bag->ItemCount(), bag->MaxItemSlots());
}

void MainUIManager::ShowNotification(std::string message) {
    if (!notificationText) return;
    notificationText->text = std::move(message);
    SetActive(notificationRoot, true);
    // Without this the old timer would hide the new text. At a duration of 2, messages at 0 s and
    // 1.5 s leave the plate up until 3.5 s, not 2 s.
    pendingHide.Stop();
    pendingHide = CallAfter(notificationDuration, [this] { HideNotification(); });
}

void MainUIManager::HideNotification() {
    SetActive(notificationRoot, false);
}

void MainUIManager::PushHUDHide() {
    // Only the step from 0 to 1 hides the HUD. After two pushes, one pop leaves the count at 1 and
    // the HUD hidden.
    if (++hudHideRequests == 1) SetHUDVisible(false);
}

void MainUIManager::PopHUDHide() {
    // A pop too many would leave the count at -1, and the next push would reach 0 and hide
    // nothing. Resetting to 0 prevents that.
    if (--hudHideRequests <= 0) ResetHUDHide();
}

void MainUIManager::ResetHUDHide() {
    hudHideRequests = 0;
    SetHUDVisible(true);
}

void MainUIManager::SetHUDVisible(bool visible) {
    SetCanvasActive(hudCanvas, visible);
}

void MainUIManager::OnSettingsClicked() {
    GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    if (!scenes) return;
    // The bag closes before the settings toggle, just as OnInventoryClicked unloads the settings
    // first, so the two do not lie over each other.
    if (InventoryUIManager* bag = InventoryUIManager::Instance; bag && bag->IsInventoryPanelOpen()) {
        bag->CloseInventoryPanel();
    }
    scenes->ToggleSettings();
}

void MainUIManager::OnInventoryClicked() {
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) scenes->UnloadSettings();
    if (InventoryUIManager* bag = InventoryUIManager::Instance) bag->ToggleInventoryPanel();
}

void MainUIManager::OnReturnToMenuClicked() {
    // The flow manager goes first because it runs the game. The scene is loaded directly only when
    // there is none.
    if (GameFlowManager* flow = GameFlowManager::Instance) return flow->ReturnToMainMenu();
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) scenes->LoadMainMenu();
}

}  // namespace afterhours
