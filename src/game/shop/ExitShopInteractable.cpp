/*
 * Turns the first click on the door into the end of the step: it closes the purchase panel if so
 * configured, plays the sound and reports to GameFlowManager.
 */
#include "game/shop/ExitShopInteractable.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/run/GameFlowManager.h"
#include "game/settings/AudioManager.h"
#include "game/shop/SnackShopSceneManager.h"

namespace afterhours {

void ExitShopInteractable::Describe(Fields& fields) {
    InteractableItem::Describe(fields);
    fields("closePurchasePanelOnClick", closePurchasePanelOnClick)("leaveSound", leaveSound);
}

void ExitShopInteractable::OnClick() {
    // Sets the flag and reads its old value at once: the first click sees false and goes on, later
    // ones see true and stop.
    if (std::exchange(hasLeft, true)) return;
    if (closePurchasePanelOnClick && SnackShopSceneManager::Instance)
        SnackShopSceneManager::Instance->ClosePurchasePanel();
    AudioManager::PlaySFX(leaveSound);
    Log::Info("[ExitShopInteractable] 玩家离开零食店，进入下一个 Step");
    if (GameFlowManager::Instance) GameFlowManager::Instance->ReportStepComplete();
}

}  // namespace afterhours
