/*
 * Runs a purchase from opening the dialog to payment and delivery. Show stores the shelf and the
 * quantity limit, and the slider then reports each new quantity to SetQuantity, which redraws the
 * sums and buttons. Confirm takes the money first, delivers second and pays back if delivery
 * fails. The shelf, quantity and limit are shared by these steps, so Show must come before
 * anything that computes a cost, and Hide ends the purchase by dropping the shelf.
 */
#include "game/shop/SnackPurchasePanel.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDatabase.h"
#include "game/shop/SnackDisplay.h"
#include "game/shop/SnackShelfInteractable.h"

namespace afterhours {
namespace {

// Converts before any multiplication or division, so that totals are whole cents and no float
// error builds up over the quantity.
int PriceInCents(const SnackShelfInteractable& shelf) {
    return InventoryManager::YuanToCents(shelf.PricePerUnit());
}

}  // namespace

void SnackPurchasePanel::Describe(Fields& fields) {
    fields("panelRoot", panelRoot)("snackDisplay", snackDisplay)("quantitySlider", quantitySlider);
    fields("decrementButton", decrementButton)("incrementButton", incrementButton);
    fields("quantityText", quantityText)("costText", costText)("cannotPurchaseHint", cannotPurchaseHint);
    fields("confirmButton", confirmButton)("cancelButton", cancelButton);
    fields("quantityFormat", quantityFormat)("costFormat", costFormat);
}

void SnackPurchasePanel::OnCreated() {
    // Without a configured root the panel shows and hides its own object.
    if (!panelRoot) panelRoot = &Owner();
    if (quantitySlider) quantitySlider->onChanged.Subscribe(this, &SnackPurchasePanel::SetQuantity);
    WhenClicked(decrementButton, this, [this] { StepQuantity(-1); });
    WhenClicked(incrementButton, this, [this] { StepQuantity(+1); });
    WhenClicked(confirmButton, this, [this] { Confirm(); });
    WhenClicked(cancelButton, this, [this] { Cancel(); });
    Hide();
}

void SnackPurchasePanel::Show(SnackShelfInteractable* shelf) {
    if (!shelf) return Log::Warning("[SnackPurchasePanel] Show 失败：shelf 为空。");
    currentShelf = shelf;
    currentQuantity = 1;
    const int affordable = CalculateMaxAffordable(shelf);
    // The slider's limit is at least 1, so its range stays valid when the player can afford
    // nothing; the slider is then disabled instead. The shelf's own limit counts only without a
    // slider.
    maxQuantity = quantitySlider ? std::max(1, affordable) : shelf->MaxPurchaseQuantity();
    if (snackDisplay) snackDisplay->Show(*shelf);
    if (quantitySlider) {
        quantitySlider->SetRange(1, static_cast<float>(maxQuantity));
        quantitySlider->SetValue(1);
        quantitySlider->interactable = affordable > 0;
    }
    SetActive(panelRoot, true);
    // Needed even after the slider was set, since a panel without a slider has nothing else to
    // fill its labels.
    UpdateDisplay();
    Log::Info("[SnackPurchasePanel] 打开购买窗口：{0}，单价 {1}，最多可买 {2}", shelf->SnackName(),
              FormatMoney(shelf->PricePerUnit()), affordable);
}

void SnackPurchasePanel::Hide() {
    SetActive(panelRoot, false);
    currentShelf = nullptr;
    currentQuantity = 1;
}

void SnackPurchasePanel::UpdateDisplay() {
    if (!currentShelf) return;
    // CanStorePurchase comes first because it also checks that the inventory exists; the money is
    // read only after it has passed.
    const bool possible = CanStorePurchase(currentShelf->SnackItemPrefab(), currentQuantity) &&
                          CostInCents() <= InventoryManager::Instance->MoneyInCents();
    SetText(quantityText, Format(quantityFormat, currentQuantity));
    SetText(costText, Format(costFormat, FormatMoneyWithSpriteTag(InventoryManager::CentsToYuan(CostInCents()))));
    SetInteractable(decrementButton, currentQuantity > 1);
    SetInteractable(incrementButton, currentQuantity < maxQuantity);
    SetInteractable(confirmButton, possible);
    SetActive(cannotPurchaseHint, !possible);
}

int SnackPurchasePanel::CalculateMaxAffordable(const SnackShelfInteractable* shelf) {
    if (!shelf || !InventoryManager::Instance) return 0;
    // Integer division rounds down: 5000 cents at 750 each gives 6, with 500 left over. The check
    // for a positive price also keeps the divisor from being zero.
    if (PriceInCents(*shelf) > 0) return InventoryManager::Instance->MoneyInCents() / PriceInCents(*shelf);
    Log::Warning("[SnackPurchasePanel] 零食价格必须大于 0。");
    return 0;
}

bool SnackPurchasePanel::CanStorePurchase(const ItemBase* kind, int quantity) {
    return kind && quantity > 0 && InventoryManager::Instance &&
           InventoryManager::Instance->HasRoomFor(*kind, quantity);
}

// Requires a current shelf; callers check for one first.
int SnackPurchasePanel::CostInCents() const {
    return PriceInCents(*currentShelf) * currentQuantity;
}

void SnackPurchasePanel::SetQuantity(float value) {
    currentQuantity = RoundToInt(value);
    UpdateDisplay();
}

void SnackPurchasePanel::StepQuantity(int step) {
    // Changes only the slider and leaves currentQuantity to SetQuantity, so that buttons and
    // dragging share one path.
    if (quantitySlider) quantitySlider->SetValue(static_cast<float>(currentQuantity + step));
}

void SnackPurchasePanel::Cancel() {
    Log::Info("[SnackPurchasePanel] 取消购买");
    Hide();
}

void SnackPurchasePanel::Confirm() {
    if (!currentShelf) return;
    if (!InventoryManager::Instance) return Log::Error("[SnackPurchasePanel] InventoryManager 不存在。");
    if (!ItemDatabase::Instance()) return Log::Error("[SnackPurchasePanel] ItemDatabase 不存在。");
    if (!TryPay()) return UpdateDisplay();
    // Shelf and quantity are unchanged since TryPay, so the refund equals the sum that was taken.
    // The panel stays open after either failure.
    if (!TryDeliver()) {
        InventoryManager::Instance->AddMoneyByCents(CostInCents());
        return UpdateDisplay();
    }
    // Must precede Hide, which clears the shelf and resets the quantity that this message reads.
    Log::Info("[SnackPurchasePanel] 购买成功：{0} x{1}，花费 {2}", currentShelf->SnackName(), currentQuantity,
              FormatMoney(InventoryManager::CentsToYuan(CostInCents())));
    Hide();
}

bool SnackPurchasePanel::TryPay() const {
    // Room is checked before money is spent, so a full bag costs nothing.
    if (!CanStorePurchase(currentShelf->SnackItemPrefab(), currentQuantity)) {
        Log::Warning("[SnackPurchasePanel] 背包空间不足，无法购买。");
        return false;
    }
    if (InventoryManager::Instance->SpendMoneyByCents(CostInCents())) return true;
    Log::Warning("[SnackPurchasePanel] 金钱不足，无法购买 {0} x{1}", currentShelf->SnackName(), currentQuantity);
    return false;
}

// Reports failure both when no stack could be made and when the bag refuses it; Confirm does the
// refund.
bool SnackPurchasePanel::TryDeliver() const {
    InventoryManager& inventory = *InventoryManager::Instance;
    ItemBase* stack = ItemDatabase::Instance()->Instantiate(currentShelf->SnackAssetId(), currentQuantity, inventory);
    if (!stack) {
        Log::Error("[SnackPurchasePanel] 物品实例化失败，已退款。");
        return false;
    }
    if (inventory.AddItem(stack)) return true;
    Log::Warning("[SnackPurchasePanel] 背包添加失败，已退款。");
    return false;
}

}  // namespace afterhours
