#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/cast/velmor/ShopItemData.h"
#include "game/night/screens/HudHold.h"

namespace afterhours {

class Button;
class CanvasGroup;
class Image;
class InventoryManager;
class Label;
class Picture;
class ShopItemSlot;
class Velmor;

// 糖柯's shop: a row for each of this turn's offers, and the man himself, who says how a purchase went.
class VelmorShopPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override { hudHold.reset(); }

    void Open(Velmor* merchant);
    void Close();
    bool IsOpen() const;
    void RefreshUI();
    // A purchase that fails costs nothing and leaves the offer on sale.
    void TryBuyItem(ShopItemData& offer);

private:
    // A face, and lines that he says with it in turn.
    struct Patter {
        void Describe(Fields& fields);

        Ref<Picture> face;
        std::vector<std::string> lines;
        std::size_t timesSaid = 0;
    };

    void AddRow(std::size_t offerIndex);
    bool TryPay(const ShopItemData& offer);
    bool TryDeliver(const ShopItemData& offer, InventoryManager& bag);
    void Say(Patter& patter);

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> contentParent;
    TemplateOf<ShopItemSlot> itemSlotPrefab;
    Ref<Button> closeButton;
    Ref<Label> moneyText;
    Ref<Image> merchantImage;
    Ref<Label> patterText;
    Patter greeting;
    Patter thanks;
    Patter tooPoor;
    Patter noRoom;

    Ref<Velmor> currentMerchant;
    std::vector<Ref<SceneObject>> spawnedSlots;
    std::optional<HudHold> hudHold;
};

}  // namespace afterhours
