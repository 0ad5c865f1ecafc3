#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace afterhours {

class Button;
class ItemBase;
class Label;
class Slider;
class SnackDisplay;
class SnackShelfInteractable;

// The dialog in which the player chooses how many of a snack to buy, and pays. All its sums are in cents. Its object
// must start active; it hides itself.
class SnackPurchasePanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Show(SnackShelfInteractable* shelf);
    void Hide();
    void UpdateDisplay();

    static int CalculateMaxAffordable(const SnackShelfInteractable* shelf);
    // Whether every unit would end up in the bag.
    static bool CanStorePurchase(const ItemBase* kind, int quantity);

private:
    int CostInCents() const;
    void SetQuantity(float value);
    void StepQuantity(int step);
    void Cancel();
    void Confirm();
    bool TryPay() const;
    bool TryDeliver() const;

    Ref<SceneObject> panelRoot;
    Ref<SnackDisplay> snackDisplay;
    Ref<Slider> quantitySlider;
    Ref<Button> decrementButton;
    Ref<Button> incrementButton;
    Ref<Label> quantityText;
    Ref<Label> costText;
    Ref<SceneObject> cannotPurchaseHint;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
    std::string quantityFormat = "购买数量：{0}";
    std::string costFormat = "花费：{0}";

    Ref<SnackShelfInteractable> currentShelf;
    int currentQuantity = 1;
    int maxQuantity = 1;
};

}  // namespace afterhours
