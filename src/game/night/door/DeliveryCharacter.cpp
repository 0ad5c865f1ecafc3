/*
 * Plays one delivery at the door. TriggerDelivery stores the order and starts the door event;
 * building the dialogue settles the order through HandOver, whose result is the line the player
 * hears. An order that cannot be received goes back to the door loop's list, and completion clears
 * the order and switches the object off.
 */
#include "game/night/door/DeliveryCharacter.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/missions/PhoneRoomItem.h"
#include "game/night/door/TurnEventManager.h"

namespace afterhours {
namespace {

// A full bag would take what fits and lose the rest of a paid order.
bool HasRoomForAll(const InventoryManager& inventory, const ItemBase& kind, int amount) {
    // A bag that is not full passes for any amount. A full one needs a stack with space for
    // everything: 3 of 5 can take 2 more, but not 3.
    if (!inventory.IsFull()) return true;
    const ItemBase* stack = inventory.FindStackToTopUp(kind);
    return stack && stack->quantity + amount <= stack->maxStackSize;
}

}  // namespace

void DeliveryCharacter::Describe(Fields& fields) {
    InteractableItemCharacter::Describe(fields);
    fields("courierArriveText", courierArriveText)("deliverySuccessPrefix", deliverySuccessPrefix);
    fields("inventoryFullText", inventoryFullText)("invalidOrderText", invalidOrderText);
    fields("inventoryUnavailableText", inventoryUnavailableText);
    fields("retryDelayTurnsWhenInventoryFull", retryDelayTurnsWhenInventoryFull);
}

void DeliveryCharacter::TriggerDelivery(PendingDeliveryOrderData order, Callback onComplete) {
    // Must be stored before the event starts, because the dialogue is built from it.
    currentOrder = std::move(order);
    PlayDoorEvent(std::move(onComplete));
}

Talk DeliveryCharacter::BuildDoorDialogue(int /*knockCount*/) {
    // The order is settled before the first line, so that it is never both off the list and not in the bag.
    return talk::Npc(courierArriveText, HandOver());
}

std::string DeliveryCharacter::HandOver() {
    // A missing order or an unknown key ends here for good: neither is put back on the list, since
    // a retry would meet the same problem.
    if (!currentOrder) return invalidOrderText;
    const ItemBase* kind = PhoneRoomItem::TryGetDeliveryPrefab(currentOrder->orderKey);
    if (!kind) {
        Log::Warning("[DeliveryCharacter] 找不到订单 prefab：{0}", currentOrder->orderKey);
        return invalidOrderText;
    }
    const auto& inventory = InventoryManager::Instance;
    if (!inventory) return ComeBackLater(inventoryUnavailableText);
    const int amount = std::max(1, currentOrder->amount);
    // The room test stands first, so that Give is not tried when only part would fit. Either
    // failure puts the whole order back.
    if (!HasRoomForAll(*inventory, *kind, amount) || !inventory->Give(kind, amount))
        return ComeBackLater(inventoryFullText);
    return deliverySuccessPrefix + currentOrder->DisplayLabel();
}

// Needs a current order, which HandOver has checked, and a running door loop.
std::string DeliveryCharacter::ComeBackLater(std::string excuse) const {
    TurnEventManager::Instance->RequeueDeliveryOrder(*currentOrder, retryDelayTurnsWhenInventoryFull);
    return excuse;
}

void DeliveryCharacter::HandleDoorEventComplete(Callback onComplete) {
    // The order is dropped before the caller is told, and the object goes off last;
    // PresentDelivery switches it on again for the next one.
    currentOrder.reset();
    Notify(onComplete);
    Owner().SetActive(false);
}

}  // namespace afterhours
