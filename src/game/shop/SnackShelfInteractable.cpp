/*
 * Connects a shelf in the room to the purchase panel and controls its pulse. A click goes through
 * the shop's scene manager, which opens the panel with this shelf. The pulse runs while the shelf
 * is active and marked as always highlighted, and pauses under the pointer; enabling, activating
 * and changing the mark all go through UpdateConstantHighlight.
 */
#include "game/shop/SnackShelfInteractable.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/items/ItemBase.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/shop/SnackDisplay.h"
#include "game/shop/SnackShopSceneManager.h"

namespace afterhours {

void SnackShelfInteractable::Describe(Fields& fields) {
    InteractableItem::Describe(fields);
    fields("snackPrefab", snackPrefab)("pricePerUnit", pricePerUnit)("maxPurchaseQuantity", maxPurchaseQuantity);
    fields("isAlwaysHighlighted", isAlwaysHighlighted);
    pulse.Describe(fields);
}

void SnackShelfInteractable::OnCreated() {
    InteractableItem::OnCreated();
    // Prepared before anything here starts it, on the visual's object if there is one and
    // otherwise on the shelf's own.
    pulse.Prepare(visual ? visual->Owner() : Owner());
    if (auto* display = Get<SnackDisplay>()) display->Show(*this);
}

void SnackShelfInteractable::OnDisabled() {
    InteractableItem::OnDisabled();
    pulse.Stop(true);
}

void SnackShelfInteractable::Activate() {
    InteractableItem::Activate();
    UpdateConstantHighlight();
}

void SnackShelfInteractable::Deactivate() {
    pulse.Stop(true);
    InteractableItem::Deactivate();
}

void SnackShelfInteractable::OnClick() {
    // The prefab is checked first because the click sound below is played through it.
    if (!snackPrefab) return Log::Warning("[{0}] 未配置 snackPrefab，无法打开购买窗口。", ObjectName());
    if (!SnackShopSceneManager::Instance)
        return Log::Error("[{0}] SnackShopSceneManager.Instance 不存在。", ObjectName());
    Log::Info("[SnackShelfInteractable] 点击货架：{0}，单价 {1}", SnackName(), pricePerUnit);
    snackPrefab->PlayClickSound();
    SnackShopSceneManager::Instance->OpenPurchasePanel(this);
}

void SnackShelfInteractable::OnHoverEnter() {
    pulse.Stop(false);
}

void SnackShelfInteractable::OnHoverExit() {
    // Resumes what OnHoverEnter stopped, unless the shelf was deactivated or unmarked in the
    // meantime.
    if (isAlwaysHighlighted && IsActive()) pulse.Start();
}

std::string SnackShelfInteractable::SnackName() const {
    return snackPrefab ? snackPrefab->itemName : "未知零食";
}

Picture* SnackShelfInteractable::SnackIcon() const {
    return snackPrefab ? snackPrefab->icon.Get() : nullptr;
}

// Gives -1 when no prefab is set.
int SnackShelfInteractable::SnackAssetId() const {
    return snackPrefab ? snackPrefab->assetId : -1;
}

void SnackShelfInteractable::SetAlwaysHighlighted(bool value) {
    isAlwaysHighlighted = value;
    UpdateConstantHighlight();
}

void SnackShelfInteractable::UpdateConstantHighlight() {
    if (!IsActiveAndEnabled()) return;
    // The ordinary highlight is switched off first, so that it does not stay on under the pulse or
    // after it.
    if (visual) visual->SetHighlight(false);
    if (isAlwaysHighlighted && IsActive()) return pulse.Start();
    pulse.Stop(true);
}

}  // namespace afterhours
