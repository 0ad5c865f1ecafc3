/*
 * Declares the shop row, which is filled through Setup and reports clicks through the callback
 * given there.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/cast/velmor/ShopItemData.h"

namespace afterhours {

class Button;
class Image;
class Label;

// The row of one offer in 糖柯's shop.
class ShopItemSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    // May be called again on the same row: the new callback replaces the old one.
    void Setup(const ShopItemData& offer, Callback onBuy);
    // "￥12" or "￥12.5".
    static std::string FormatPrice(float price);

private:
    void ShowGoods(const ShopItemData& offer);

    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<Label> quantityText;
    Ref<Label> descriptionText;
    Ref<Label> priceText;
    Ref<Button> buyButton;
    Ref<SceneObject> soldOutOverlay;
};

}  // namespace afterhours
