#include "game/night/screens/HudHold.h"

#include "engine/core/Service.h"
#include "game/items/InventoryUIManager.h"
#include "game/night/NightGameManager.h"
#include "game/run/GameFlowManager.h"
#include "game/run/MainUIManager.h"

namespace afterhours {
namespace {

struct HotbarHolds {
    int count = 0;
};

// The hotbar is no part of the HUD's canvas, and has only the switch that stories use.
void ChangeHotbarHolds(int change) {
    const bool held = (Service<HotbarHolds>().count += change) > 0;
    const bool storyPlays = GameFlowManager::Instance && GameFlowManager::Instance->InOverlayDialogue();
    if (InventoryUIManager::Instance) InventoryUIManager::Instance->SetDialogueOverlayActive(held || storyPlays);
}

}  // namespace

HudHold::HudHold() {
    ChangeHotbarHolds(+1);
    if (MainUIManager::Instance) MainUIManager::Instance->PushHUDHide();
}

HudHold::~HudHold() {
    ChangeHotbarHolds(-1);
    const auto& hud = MainUIManager::Instance;
    if (!hud) return;
    hud->PopHUDHide();
    // The talk that starts an ending closes after the ending has cleared the screen.
    if (NightGameManager::Instance && NightGameManager::Instance->IsEndingLocked()) hud->SetHUDVisible(false);
}

}  // namespace afterhours
