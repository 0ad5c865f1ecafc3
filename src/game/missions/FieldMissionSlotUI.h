#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/missions/FieldMissionLoadout.h"

namespace afterhours {

class Button;
class Image;
class Label;

// One carry slot of the dispatch selector. Clicks go through the things that can be taken along, and back to empty.
class FieldMissionSlotUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Setup(int index, std::shared_ptr<FieldMissionLoadout> edited, const std::vector<ItemBase*>& items);
    void ForceRefresh();
    ItemBase* CurrentItem() const { return loadout ? loadout->GetSlot(slotIndex) : nullptr; }

    Callback OnSlotChanged;

private:
    void OnSlotClicked();
    void ValidateCurrentItem();
    // One stack of each kind that the slot can take now.
    std::vector<ItemBase*> AvailableItems() const;
    ItemBase* NextItem() const;
    void RefreshDisplay();

    Ref<Image> iconImage;
    Ref<Label> itemNameText;
    Ref<Image> emptySlotOverlay;
    Ref<Button> slotButton;

    int slotIndex = 0;
    std::shared_ptr<FieldMissionLoadout> loadout;
    std::vector<Ref<ItemBase>> sourceItems;
};

}  // namespace afterhours
