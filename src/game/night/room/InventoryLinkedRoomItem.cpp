/*
 * Shows or hides a room item by counting its required asset in the inventory. Enabling starts a
 * routine that waits for the InventoryManager, subscribes to its changes and checks once; from
 * then on each change runs RefreshVisibility. Disabling undoes the subscription, so that enabling
 * can bind again.
 */
#include "game/night/room/InventoryLinkedRoomItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void InventoryLinkedRoomItem::Describe(Fields& fields) {
    PortrayedItem::Describe(fields);
    fields("requiredItemAsset", requiredItemAsset)("clickSound", clickSound);
}

void InventoryLinkedRoomItem::OnCreated() {
    PortrayedItem::OnCreated();
    Deactivate();
}

void InventoryLinkedRoomItem::OnEnabled() {
    StartBinding();
}

void InventoryLinkedRoomItem::OnFirstFrame() {
    RefreshVisibility();
}

void InventoryLinkedRoomItem::OnDisabled() {
    PortrayedItem::OnDisabled();
    // Stops a wait still in progress, which would otherwise subscribe a disabled item later.
    binding.Stop();
    if (boundInventory)
        boundInventory->OnInventoryChanged.Unsubscribe(this, &InventoryLinkedRoomItem::RefreshVisibility);
    boundInventory = nullptr;
}

void InventoryLinkedRoomItem::OnClick() {
    AudioManager::PlaySFX(clickSound);
    PlayRoomDialogue();
}

int InventoryLinkedRoomItem::RequiredAssetId() const {
    return requiredItemAsset ? requiredItemAsset->assetId : -1;
}

void InventoryLinkedRoomItem::RefreshVisibility() {
    StartBinding();
    if (!requiredItemAsset) Log::Warning("[{0}] requiredItemAsset 未配置，物件将保持隐藏", ObjectName());
    const auto& inventory = InventoryManager::Instance;
    // The asset is tested first, so the -1 of RequiredAssetId never reaches the count.
    if (requiredItemAsset && inventory && inventory->CountByAssetId(RequiredAssetId()) > 0) {
        Activate();
    } else {
        Deactivate();
    }
}

void InventoryLinkedRoomItem::StartBinding() {
    // Refuses a second subscription, a second waiting routine and a start on an inactive object.
    if (!boundInventory && !binding && Owner().IsActive()) binding = StartRoutine(BindToInventory());
}

Routine InventoryLinkedRoomItem::BindToInventory() {
    while (!InventoryManager::Instance) co_await NextFrame();
    // Set before RefreshVisibility runs, because that calls StartBinding again.
    boundInventory = InventoryManager::Instance;
    boundInventory->OnInventoryChanged.Subscribe(this, &InventoryLinkedRoomItem::RefreshVisibility);
    // The event reports only later changes, so what is already owned is checked here.
    RefreshVisibility();
}

}  // namespace afterhours
