/*
 * Fills one row of the shop from an offer and wires its buy button. Setup has ShowGoods look the
 * item up in the database for name, text and icon, then adds the price, the sold-out state and the
 * click handler. The row keeps no copy of the offer, so a change shows only after another Setup.
 */
#include "game/cast/velmor/ShopItemSlot.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/Picture.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"

namespace afterhours {
namespace {

constexpr float MissingIconAlpha = 0.3f;

// Sold comes first, so a sold offer shows no price even at half price. An unsold one reduced from
// 15 to 7.5 shows ￥15 struck through, then ￥7.5.
std::string PriceTag(const ShopItemData& offer) {
    if (offer.isSold) return "已售罄";
    const std::string price = ShopItemSlot::FormatPrice(offer.price);
    if (!offer.isHalfPrice) return price;
    return Format("<s>{0}</s> {1} <color=red>五折!</color>", ShopItemSlot::FormatPrice(offer.originalPrice), price);
}

}  // namespace

void ShopItemSlot::Describe(Fields& fields) {
    fields("iconImage", iconImage)("nameText", nameText)("quantityText", quantityText);
    fields("descriptionText", descriptionText)("priceText", priceText);
    fields("buyButton", buyButton)("soldOutOverlay", soldOutOverlay);
}

void ShopItemSlot::Setup(const ShopItemData& offer, Callback onBuy) {
    ShowGoods(offer);
    SetText(priceText, PriceTag(offer));
    SetActive(soldOutOverlay, offer.isSold);
    buyButton->interactable = !offer.isSold;
    // Without this, a second Setup would leave the earlier handler in place and one click would
    // buy twice.
    buyButton->onClick.Clear();
    WhenClicked(buyButton, this, std::move(onBuy));
}

// Without a database or a matching prefab the row still works, with a placeholder name, no
// description and a faint, empty icon.
void ShopItemSlot::ShowGoods(const ShopItemData& offer) {
    const ItemDatabase* database = ItemDatabase::Instance();
    const ItemBase* kind = database ? database->GetPrefab(offer.assetId) : nullptr;
    SetText(nameText, kind ? kind->itemName : Format("神秘物品 #{0}", offer.assetId));
    SetText(descriptionText, kind ? kind->description : "");
    SetText(quantityText, offer.quantity > 1 ? Format("×{0}", offer.quantity) : "");
    iconImage->picture = kind ? kind->icon : nullptr;
    iconImage->color.a = iconImage->picture ? 1 : MissingIconAlpha;
}

std::string ShopItemSlot::FormatPrice(float price) {
    return price == std::floor(price) ? Format("￥{0:F0}", price) : Format("￥{0:F1}", price);
}

}  // namespace afterhours
