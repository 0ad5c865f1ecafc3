#pragma once

#include "game/night/room/PortrayedItem.h"

namespace afterhours {

class AudioClip;
class InventoryManager;
class ItemBase;

// A room object that is there exactly while the player owns a certain item. A click opens its talk.
// An override of a hook calls the base.
class InventoryLinkedRoomItem : public PortrayedItem {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnClick() override;

    // -1 without a required item.
    int RequiredAssetId() const;
    void RefreshVisibility();

protected:
    TemplateOf<ItemBase> requiredItemAsset;
    Ref<AudioClip> clickSound;

private:
    void StartBinding();
    Routine BindToInventory();

    RoutineHandle binding;
    Ref<InventoryManager> boundInventory;
};

}  // namespace afterhours
