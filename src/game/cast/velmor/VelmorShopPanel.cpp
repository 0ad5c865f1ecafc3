/*
 * Shows the merchant's offers as rows and carries out purchases. Open takes the merchant, builds
 * the rows and holds the HUD until Close. A click leads through TryBuyItem, which takes the money,
 * delivers the goods and gives the money back if delivery fails. The offers belong to the merchant
 * and are changed in place, and RefreshUI rebuilds all rows from them.
 */
#include "game/cast/velmor/VelmorShopPanel.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "game/cast/velmor/ShopItemSlot.h"
#include "game/cast/velmor/Velmor.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDatabase.h"
#include "game/shop/SnackDisplay.h"

namespace afterhours {
namespace {

float Money() {
    return InventoryManager::Instance ? InventoryManager::Instance->Money() : 0;
}

ItemBase* CreateGoods(const ShopItemData& offer, InventoryManager& bag) {
    const ItemDatabase* database = ItemDatabase::Instance();
    if (!database) {
        Log::Error("[Shop] ItemDatabase.Instance 为 null！无法发放物品！");
        return nullptr;
    }
    ItemBase* goods = database->Instantiate(offer.assetId, offer.quantity, bag);
    if (!goods) Log::Error("[Shop] 无法实例化物品 assetId={0}！已扣钱但未给物品！", offer.assetId);
    return goods;
}

}  // namespace

void VelmorShopPanel::Patter::Describe(Fields& fields) {
    fields("face", face)("lines", lines);
}

void VelmorShopPanel::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup)("contentParent", contentParent)("itemSlotPrefab", itemSlotPrefab);
    fields("closeButton", closeButton)("moneyText", moneyText)("merchantImage", merchantImage);
    fields("patterText", patterText)("greeting", greeting)("thanks", thanks)("tooPoor", tooPoor)("noRoom", noRoom);
}

void VelmorShopPanel::OnCreated() {
    WhenClicked(closeButton, this, &VelmorShopPanel::Close);
    // The panel starts hidden through its canvas group, and its object is not deactivated.
    Close();
}

void VelmorShopPanel::Open(Velmor* merchant) {
    currentMerchant = merchant;
    // The rows are rebuilt before the panel is shown, so the previous visit's rows do not appear.
    RefreshUI();
    Say(greeting);
    canvasGroup->SetShown(true);
    Owner().SetAsLastSibling();
    // Opening an open panel keeps the hold it has, so there is one hold to release however often
    // Open is called.
    if (!hudHold) hudHold.emplace();
}

void VelmorShopPanel::Close() {
    canvasGroup->SetShown(false);
    hudHold.reset();
}

bool VelmorShopPanel::IsOpen() const {
    return canvasGroup->alpha > 0;
}

void VelmorShopPanel::RefreshUI() {
    // The list is emptied before the rows are destroyed, so it is ready for the new ones.
    for (SceneObject* row : std::exchange(spawnedSlots, {})) {
        SetActive(row, false);  // Out of the layout at once.
        Destroy(row);
    }
    SetText(moneyText, "￥" + FormatMoney(Money()));
    if (!currentMerchant) return;
    for (std::size_t index = 0; index < currentMerchant->DailyShopItems().size(); ++index) AddRow(index);
}

void VelmorShopPanel::AddRow(std::size_t offerIndex) {
    ShopItemSlot* row = Instantiate(itemSlotPrefab, contentParent);
    spawnedSlots.emplace_back(&row->Owner());
    // The handler keeps an index, not a reference, because a new turn replaces the whole list of
    // offers. The size check covers a list that has become shorter.
    const auto buy = [this, offerIndex] {
        std::vector<ShopItemData>& offers = currentMerchant->DailyShopItems();
        if (offerIndex < offers.size()) TryBuyItem(offers[offerIndex]);
    };
    row->Setup(currentMerchant->DailyShopItems()[offerIndex], WhileAlive(buy));
}

void VelmorShopPanel::TryBuyItem(ShopItemData& offer) {
    // Stops a second purchase from a row that is still showing an offer already sold.
    if (offer.isSold) return;
    if (!TryPay(offer)) return Say(tooPoor);
    // TryPay succeeds only with an inventory present, so the pointer is not null here.
    InventoryManager& bag = *InventoryManager::Instance;
    // Nothing has been marked as sold yet, so returning the price is all there is to undo.
    if (!TryDeliver(offer, bag)) return bag.AddMoney(offer.price);
    offer.isSold = true;
    Say(thanks);
    RefreshUI();
}

bool VelmorShopPanel::TryPay(const ShopItemData& offer) {
    InventoryManager* bag = InventoryManager::Instance;
    // The comparison is made in whole cents, so that rounding in the float price cannot refuse a
    // player who has exactly enough.
    if (!bag || bag->MoneyInCents() < InventoryManager::YuanToCents(offer.price)) {
        Log::Warning("[Shop] 金钱不足！需要 {0:F1}，当前 {1:F1}", offer.price, Money());
        return false;
    }
    const bool isPaid = bag->SpendMoney(offer.price);
    if (!isPaid) Log::Warning("[Shop] SpendMoney 失败！");
    return isPaid;
}

bool VelmorShopPanel::TryDeliver(const ShopItemData& offer, InventoryManager& bag) {
    ItemBase* goods = CreateGoods(offer, bag);
    if (!goods) return false;
    // Room can only be judged with the item at hand, so the goods are created first and destroyed
    // again if they do not fit.
    if (!bag.HasRoomFor(*goods, offer.quantity)) {
        Destroy(&goods->Owner());
        Say(noRoom);
        return false;
    }
    Log::Info("[Shop] 购买成功：{0} x{1}（ID {2}），花费 {3:F1}", goods->itemName, offer.quantity, offer.assetId,
              offer.price);
    return bag.AddItem(goods);
}

void VelmorShopPanel::Say(Patter& patter) {
    if (merchantImage) merchantImage->picture = patter.face;
    // The count lives in the patter and carries on between visits. With three lines he says 0, 1,
    // 2 and then 0 again. With no lines, the face changes and the old text stays.
    if (!patter.lines.empty()) SetText(patterText, patter.lines[patter.timesSaid++ % patter.lines.size()]);
}

}  // namespace afterhours
