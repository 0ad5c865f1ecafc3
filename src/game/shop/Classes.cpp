/*
 * Adds the shop's component types to the registry that the caller passes in; a new shop component
 * needs its type in this list to be registered with them.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/shop/ExitShopInteractable.h"
#include "game/shop/SnackDisplay.h"
#include "game/shop/SnackPurchasePanel.h"
#include "game/shop/SnackShelfInteractable.h"
#include "game/shop/SnackShopSceneManager.h"

namespace afterhours {

void RegisterShopClasses(Classes& classes) {
    classes
        .Add<SnackShopSceneManager, SnackShelfInteractable, SnackDisplay, SnackPurchasePanel, ExitShopInteractable>();
}

}  // namespace afterhours
