#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace afterhours {

class RoomPanelController;
class SnackPurchasePanel;
class SnackShelfInteractable;

// Starts the snack shop's step of the run, and opens the purchase panel for its shelves.
class SnackShopSceneManager final : public Component, public Singleton<SnackShopSceneManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }
    void OnFirstFrame() override { StartRoutine(OpenShop()); }

    void OpenPurchasePanel(SnackShelfInteractable* shelf);
    void ClosePurchasePanel();
    void ScrollToRoom(const std::string& roomName);
    void ScrollToRoom(int index);

private:
    Routine OpenShop();
    Routine LoadInventoryOverlay();

    Ref<RoomPanelController> roomPanel;
    Ref<SnackPurchasePanel> purchasePanel;
    // Only for a shop that is not entered through the scene manager, which loads the overlay itself.
    bool loadInventoryOverlayOnStart = true;
    std::string inventoryOverlaySceneName = "MainUIScene";
};

}  // namespace afterhours
