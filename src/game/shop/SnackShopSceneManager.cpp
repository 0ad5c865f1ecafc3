/*
 * Brings the shop scene up in a fixed order and passes requests on to the room panel and the
 * purchase panel. The routine started on the first frame prepares the rooms, loads the inventory
 * overlay if configured, and then reports the scene as ready.
 */
#include "game/shop/SnackShopSceneManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/night/screens/RoomPanelController.h"
#include "game/run/GameFlowManager.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/shop/SnackPurchasePanel.h"

namespace afterhours {

void SnackShopSceneManager::Describe(Fields& fields) {
    fields("roomPanel", roomPanel)("purchasePanel", purchasePanel);
    fields("loadInventoryOverlayOnStart", loadInventoryOverlayOnStart);
    fields("inventoryOverlaySceneName", inventoryOverlaySceneName);
}

Routine SnackShopSceneManager::OpenShop() {
    if (roomPanel) roomPanel->Init();
    if (loadInventoryOverlayOnStart && !inventoryOverlaySceneName.empty()) co_await LoadInventoryOverlay();
    // Comes after the wait for the overlay, so that the flow manager does not hear of a ready
    // scene while the overlay is still loading.
    if (GameFlowManager::Instance) GameFlowManager::Instance->NotifyGameSceneReady();
}

Routine SnackShopSceneManager::LoadInventoryOverlay() {
    if (!GlobalSceneManager::Instance) {
        Log::Warning("[SnackShopSceneManager] GlobalSceneManager 不存在，无法加载背包 Overlay 场景。");
        co_return;
    }
    const Completion loaded;
    GlobalSceneManager::Instance->LoadOverlayScene(inventoryOverlaySceneName, loaded.Signal());
    // Ends on the completion signal, when the scene is found loaded, or when the scene manager is
    // gone; without the last check a vanished manager could leave the shop waiting forever.
    co_await Until([&] {
        return loaded.IsDone() || !GlobalSceneManager::Instance ||
               GlobalSceneManager::IsSceneLoaded(inventoryOverlaySceneName);
    });
}

void SnackShopSceneManager::OpenPurchasePanel(SnackShelfInteractable* shelf) {
    if (!purchasePanel) return Log::Error("[SnackShopSceneManager] purchasePanel 未绑定。");
    purchasePanel->Show(shelf);
}

void SnackShopSceneManager::ClosePurchasePanel() {
    if (purchasePanel) purchasePanel->Hide();
}

void SnackShopSceneManager::ScrollToRoom(const std::string& roomName) {
    if (roomPanel) roomPanel->GoToRoom(roomName);
}

void SnackShopSceneManager::ScrollToRoom(int index) {
    if (roomPanel) roomPanel->GoToRoom(index);
}

}  // namespace afterhours
