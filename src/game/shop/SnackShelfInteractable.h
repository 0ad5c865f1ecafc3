#pragma once

#include <string>

#include "game/night/room/BrightnessPulse.h"
#include "game/night/room/InteractableItem.h"

namespace afterhours {

class ItemBase;

// A shelf that sells one kind of item at a fixed price. It may pulse to show that it can be tapped.
class SnackShelfInteractable final : public InteractableItem {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override { UpdateConstantHighlight(); }
    void OnDisabled() override;
    void Activate() override;
    void Deactivate() override;
    void OnClick() override;
    void OnHoverEnter() override;
    void OnHoverExit() override;

    ItemBase* SnackItemPrefab() const { return snackPrefab; }
    std::string SnackName() const;
    Picture* SnackIcon() const;
    int SnackAssetId() const;
    float PricePerUnit() const { return pricePerUnit; }
    int MaxPurchaseQuantity() const { return maxPurchaseQuantity; }
    bool IsAlwaysHighlighted() const { return isAlwaysHighlighted; }
    void SetAlwaysHighlighted(bool value);

private:
    void UpdateConstantHighlight();

    TemplateOf<ItemBase> snackPrefab;
    float pricePerUnit = 10;
    int maxPurchaseQuantity = 10;  // Counts only for a panel without a slider.
    bool isAlwaysHighlighted = false;
    BrightnessPulse pulse;
};

}  // namespace afterhours
