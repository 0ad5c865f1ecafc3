/*
 * Plays the snack shop, the open bag and the hotbar through taps, drags and direct calls, with the
 * shop scene of a fast run as the starting point. Purchases are checked against the bag's cents
 * and unit counts, and the hotbar by the kinds it shows in order. Scripts run through Play while
 * the tests change the bag directly in between, so the panels must follow changes they did not
 * cause.
 */
#include <map>

#include "engine/core/Random.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/items/HotbarController.h"
#include "game/items/InventoryFixture.h"
#include "game/items/InventoryUIManager.h"
#include "game/items/ItemDetailPanel.h"
#include "game/items/ItemSlotUI.h"
#include "game/run/GameFlowManager.h"
#include "game/shop/ExitShopInteractable.h"
#include "game/shop/SnackPurchasePanel.h"
#include "game/shop/SnackShelfInteractable.h"
#include "game/shop/SnackShopSceneManager.h"

namespace afterhours {
namespace {

class ShopAndBag : public InventoryFixture {
protected:
    // Replaces the base fixture's wait: the script returns only once the shop scene is seen.
    void SetUp() override { Play("include common/start-fast.play\nsee scene SnackShopScene"); }

    template <class T>
    static T& Named(std::string_view name) {
        // Inactive objects are included because panels and their buttons may be closed at the time
        // of the lookup.
        return *FindObject(name, Inactive::Include)->Get<T>();
    }
    static HotbarController& Hotbar() { return *InventoryUIManager::Instance->Hotbar(); }

    // 0 for an empty slot.
    static std::vector<int> HotbarKinds(const HotbarController& hotbar = Hotbar()) {
        std::vector<int> kinds;
        // GetSlot gives null past the last slot, which ends the loop.
        for (int index = 0; const ItemSlotUI* slot = hotbar.GetSlot(index); ++index) {
            kinds.push_back(slot->BoundItem() ? slot->BoundItem()->assetId : 0);
        }
        return kinds;
    }
};

TEST_F(ShopAndBag, TheLastCentCanBeSpent) {
    // Three units for 3.6 must match the balance to the cent; a float sum just above it would
    // refuse the sale.
    Bag().SetMoney(3.6f);
    Play("tap @奶糖\ntap @More\ntap @More\nsee \"购买数量：3\"\ntap @Buy\nsee log \"奶糖 x3，花费 3.6\"");
    EXPECT_EQ(Bag().MoneyInCents(), 0);
}

TEST_F(ShopAndBag, AFullBagSellsOnlyWhatOneStackTakes) {
    AddStack(SnowCake, 97);
    AddStack(SnowCake, 97);
    FillUpTo(29);
    // One place is free: the two gaps of 2 and a new stack of 99 make 103. Two maps do not fit
    // into a single place.
    EXPECT_TRUE(SnackPurchasePanel::CanStorePurchase(&Kind(SnowCake), 103));
    EXPECT_FALSE(SnackPurchasePanel::CanStorePurchase(&Kind(SnowCake), 104));
    EXPECT_FALSE(SnackPurchasePanel::CanStorePurchase(&Kind(Map), 2));
    FillUpTo(30);
    // With no place free, only the gap of one stack counts. The amount 2 still passes, while 3 is
    // refused although the two gaps together would hold 4.
    Play("tap @雪饼\ntap @More\nsee not @Refusal\ntap @More\nsee @Refusal");
    EXPECT_FALSE(Named<Button>("Buy").interactable);
}

// Keeps its own books in cents and units beside the game's and compares both after each of 3000
// random actions.
TEST_F(ShopAndBag, NoCentOrUnitGoesAstrayInALongSpree) {
    Play("allow \"背包空间不足\"\nallow \"金钱不足\"\nallow \"物品实例化失败\"\nallow \"找不到 assetId\"");
    const std::vector<SnackShelfInteractable*> shelves = FindAll<SnackShelfInteractable>();
    // The fixed seed repeats the same sequence on each run, so a failing step number can be found
    // again.
    RandomGenerator random(7);
    int cents = Bag().MoneyInCents();
    // A kind not met before reads as 0, so the bag must start without the shelves' snacks.
    std::map<int, int> units;
    for (int step = 0; step < 3000; ++step) {
        SnackShelfInteractable& shelf = *shelves[random.Range(0, static_cast<int>(shelves.size()))];
        const int kind = shelf.SnackAssetId();
        const int amount = random.Range(1, 80);
        // 0 and 1 bring income, 2 to 4 take from the bag, 5 is a purchase that fails and 6 to 9
        // are ordinary purchases.
        const int action = random.Range(0, 10);
        if (action < 2) {
            // Poor at first, and then rich enough to fill the bag.
            const int income = amount * (step < 1000 ? 7 : 911);
            Bag().AddMoney(static_cast<float>(income) / 100);
            cents += income;
        } else if (action < 5) {
            if (Bag().ConsumeByAssetId(kind, amount)) units[kind] -= amount;
        } else {
            // A kind that the database lacks is paid for and then refunded.
            const bool refunded = action == 5;
            // This alters the shared prefab, so the id is put back right after the click, before
            // anything is counted by kind.
            if (refunded) shelf.SnackItemPrefab()->assetId = -1;
            const int purchases = player.CountInLog("购买成功");
            shelf.OnClick();
            Slider& slider = *FindFirst<SnackPurchasePanel>()->Owner().GetInChildren<Slider>();
            slider.SetValue(static_cast<float>(amount));
            // The slider may limit the amount, so the books use the value it settled on.
            const int chosen = RoundToInt(slider.Value());
            Named<Button>("Buy").onClick.Raise();
            shelf.SnackItemPrefab()->assetId = kind;
            // A purchase can be refused for money or space; only a new success line in the log
            // lets the books change.
            if (player.CountInLog("购买成功") > purchases) {
                units[kind] += chosen;
                // The price is rounded to cents per unit before it is multiplied, so no fraction
                // builds up over many units.
                cents -= chosen * RoundToInt(shelf.PricePerUnit() * 100);
            }
        }
        ASSERT_EQ(Bag().MoneyInCents(), cents) << step;
        ASSERT_EQ(Bag().CountByAssetId(kind), units[kind]) << step;
        if (step % 50 == 0) player.Step();
    }
    // Proves that the random run met each of these outcomes, without which the matching books
    // would say little.
    for (const char* outcome : {"购买成功", "合并到堆叠", "背包空间不足", "金钱不足", "已退款"}) {
        EXPECT_GT(player.CountInLog(outcome), 0) << outcome;
    }
}

TEST_F(ShopAndBag, ASecondClickOnTheExitSkipsNoStep) {
    auto& exit = Named<ExitShopInteractable>("Exit");
    exit.OnClick();
    const int step = GameFlowManager::Instance->CurrentIndex();
    // No step runs between the two clicks, so the second arrives while the shop is still there.
    exit.OnClick();
    EXPECT_EQ(GameFlowManager::Instance->CurrentIndex(), step);
    EXPECT_EQ(player.CountInLog("玩家离开零食店"), 1);
}

TEST_F(ShopAndBag, TheHotbarFollowsKindsAndGestures) {
    for (const int kind : {Water, SnowCake, MilkCandy, Grass, Noodles, Coffee, GiftBox}) Bag().Give(&Kind(kind));
    // Seven kinds for six slots: the gift box finds no room and stays in the grid only.
    EXPECT_EQ(HotbarKinds(), (std::vector{Water, SnowCake, MilkCandy, Grass, Noodles, Coffee}));
    Play("key Tab\ntap @Grid/Slot_6\ntap @Grid/Slot_6");
    Play("drag @Hotbar/Slot_1 @Hotbar/Slot_2\ndrag @Hotbar/Slot_3 @Grid/Slot_0\ndrag @Grid/Slot_4 @Hotbar/Slot_5");
    // The two taps put the gift box into slot 0. Slots 1 and 2 then swap, slot 3 is emptied by
    // dropping it on the grid, and the noodles move from slot 4 to 5, replacing the coffee.
    EXPECT_EQ(HotbarKinds(), (std::vector{GiftBox, MilkCandy, SnowCake, 0, 0, Noodles}));

    // The third key selects index 2. Using up its only unit empties the slot and ends the
    // selection, and the next new kind takes that first free slot.
    player.Press(Key::Digit3);
    EXPECT_EQ(Hotbar().GetSelectedItem(), Bag().FindByAssetId(SnowCake));
    Bag().ConsumeByAssetId(SnowCake, 1);
    EXPECT_EQ(Hotbar().SelectedIndex(), -1);
    Bag().Give(&Kind(Map));
    EXPECT_EQ(HotbarKinds()[2], Map);

    Play("drag @Hotbar/Slot_2 700,750");  // An empty pocket.
    EXPECT_EQ(HotbarKinds()[2], 0);
}

TEST_F(ShopAndBag, ADynamicHotbarShowsTheFirstStacksAndCannotBeArranged) {
    // The template must be in the library before FindTemplate asks for it.
    Service<AssetLibrary>().Override("templates/dynamic.yaml", R"(
name: Dynamic
components: {HotbarController: {mode: Dynamic, maxDynamicSlots: 3, slotContainer: "@"}})");
    auto& hotbar = *Instantiate(Assets::FindTemplate("dynamic"))->Get<HotbarController>();
    player.Step();
    for (const int kind : {Grass, Water, Water, SnowCake, GiftBox}) AddStack(kind);
    hotbar.SwapSlots(0, 2);
    hotbar.ClearSlot(1);
    EXPECT_FALSE(hotbar.QuickAddOrReplaceFirst(Bag().FindByAssetId(GiftBox)));
    Bag().ConsumeByAssetId(Grass, 1);
    // It lists stacks and not kinds, so water appears twice, and once the grass is gone the others
    // move up. The swap, the clearing and the quick add have left no trace.
    EXPECT_EQ(HotbarKinds(hotbar), (std::vector{Water, Water, SnowCake}));
}

TEST_F(ShopAndBag, ClosingTheBagEndsADragAndLeavesNoFrameBehind) {
    AddStack(Water);
    Play("tap @Bag\ntap @Grid/Slot_0");
    SceneObject& slot = *FindObject("Grid")->FindChild("Slot_0");
    // Started by a direct call with no pointer behind it, so no release can end the drag; only
    // closing the bag can.
    slot.Get<ItemSlotUI>()->OnBeginDrag({});
    const Ref<SceneObject> proxy = ItemSlotUI::CurrentDragProxy();
    ASSERT_TRUE(proxy);
    Play("key Escape\ntap @Bag");
    EXPECT_FALSE(proxy || ItemSlotUI::IsDragging());
    EXPECT_FALSE(slot.FindChild("Highlight")->Get<Image>()->IsEnabled());
}

TEST_F(ShopAndBag, TheOpenBagFollowsItsStacks) {
    // 24 maps fill slots 0 to 23 of the first page, which leaves the water alone on the second.
    FillUpTo(24);
    AddStack(Water, 2);
    Play("tap @Bag\ntap @NextPage\ntap @Grid/Slot_0\nsee \"数量：2\"");
    Bag().ConsumeByAssetId(Water, 1);
    Play("see \"数量：1\"");
    Bag().ConsumeByAssetId(Water, 1);
    // When the last water goes, its page goes too, and the view must fall back to the first page
    // with slot 23 in use.
    Play("see \"1 / 1\"\ntap @Grid/Slot_23");

    auto* details = FindFirst<ItemDetailPanel>();
    // Blank names are dropped and repeated ones counted, and a single item gets no number. The
    // hint shows once the panel has no item to describe.
    details->UseFieldMissionResultHint("收获", {"手电筒", " ", "行李箱", "手电筒"});
    details->ShowEmpty();
    Play("see \"失去了：手电筒 ×2、行李箱\"");
}

}  // namespace

}  // namespace afterhours
