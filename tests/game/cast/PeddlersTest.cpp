/*
 * Tests two visitors who trade at the door and in the room, Velmor with swaps and a shop and
 * Marbolt with drinks and fruit. PeddlersTest supplies the shared steps: Knock runs a whole door
 * event by means of Say and Tap, and Reload passes a student through his save text. Random choices
 * are pinned by setting chances to 0 or 1 and by fixing reward pools. Results are read from the
 * bag, the saved data and the draw probability.
 */
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "game/cast/marbolt/Marbolt.h"
#include "game/cast/velmor/Velmor.h"
#include "game/cast/velmor/VelmorShopPanel.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/progress/NewAchievementId.h"
#include "game/progress/NewAchievementManager.h"
#include "game/students/StudentFixture.h"

namespace afterhours {
namespace {

using Labels = std::vector<std::string>;

class PeddlersTest : public StudentFixture {
protected:
    // Reads on to each button in turn, taps it, and reads on.
    void Say(const Labels& labels) {
        // Stands in for the Say that other student tests use. The read before each tap is needed
        // because the next buttons follow the text.
        for (const std::string& label : labels) {
            Play("read");
            Tap(label);
        }
        Play("read");
    }

    // By its whole text, for "想" is a part of "不想".
    void Tap(const std::string& text) {
        // Starts from one tagged choice and searches its siblings, so at least one button must
        // already be on screen.
        for (SceneObject* choice : FindObjectWithTag("Choice")->Parent()->Children()) {
            if (choice->GetInChildren<Label>()->text == text) return player.Tap(Target::Of(choice));
        }
        FAIL() << "no button says " << text;
    }

    // Waits for the box to appear before answering and to vanish afterwards. The last wait leaves
    // time for his entry or his gifts before the caller checks them.
    void Knock(InteractableStudent& student, const Labels& answers) {
        student.PlayDoorEvent();
        Play("see @DoorDialogue/Box");
        Say(answers);
        Play("see not @DoorDialogue/Box\nwait 1");
    }

    // What is still there after Initialize and the restore has come from the text, not from the
    // running object.
    static void Reload(InteractableStudent& student) {
        const std::string saved = student.CaptureSaveState();
        student.Initialize();
        student.RestoreSaveState(saved);
    }
};

class VelmorTest : public PeddlersTest {
protected:
    using enum VelmorBarter::Outcome;

    static Velmor& Merchant() { return Cast<Velmor>(); }
    static VelmorShopPanel& Shop() { return *FindFirst<VelmorShopPanel>(); }
    // Reads his state out of the save text, so a check on it also covers what gets written.
    static VelmorSaveData Saved() { return *Json::Parse<VelmorSaveData>(Merchant().CaptureSaveState()); }

    // He has only noodles to give, and a trade always makes him ask to come in.
    void SetUp() override {
        // The base has to set up the night first, because Merchant() looks him up in it.
        PeddlersTest::SetUp();
        // The map has weight 0: a draw that ignored weights would give it now and then and break
        // the noodle counts.
        Merchant().barter.tradeRewardPool = {{.itemPrefab = &Kind(Noodles)}, {.itemPrefab = &Kind(Map), .weight = 0}};
        Merchant().entryRequestChance = 1;
    }
};

TEST_F(VelmorTest, AGoodTradeBringsOnePleaAndHisEntryAnAchievement) {
    const auto unlocked = [] {
        return NewAchievementExternalAPI::IsUnlocked(static_cast<int>(NewAchievementId::VelmorEntered));
    };
    AddStack(Water, 2);
    Knock(Merchant(), {"用「矿泉水」换"});
    EXPECT_EQ(Bag().CountByAssetId(Water), 1);
    EXPECT_EQ(Bag().CountByAssetId(Noodles), 1);
    EXPECT_FALSE(Merchant().IsActive());

    // His wish to come in was raised by the trade and must survive the save, since the next knock
    // opens with it.
    Reload(Merchant());
    Knock(Merchant(), {"什么麻烦事?", "拒绝进入"});
    // The refusal has used up the first plea, so this knock offers a trade again, and that trade
    // raises the next plea.
    Knock(Merchant(), {"用「矿泉水」换"});
    EXPECT_FALSE(unlocked());
    Knock(Merchant(), {"你怎么知道我需要什么?", "放他进来"});
    EXPECT_TRUE(Merchant().IsActive());
    EXPECT_TRUE(unlocked());
}

TEST_F(VelmorTest, AFailedMissionOrACaptureEndsHisPleasForTheNight) {
    // Each round trades twice, so two rounds need four bottles.
    AddStack(Water, 4);
    for (const auto mark : {&Velmor::MarkFieldMissionFailed, &Velmor::MarkCaughtByInstructor}) {
        Merchant().Initialize();
        Merchant().DoTrade(Water);
        // The plea must be due before the mishap. Otherwise its absence afterwards would say
        // nothing.
        ASSERT_TRUE(Saved().requestEntryNext);
        (Merchant().*mark)();
        Reload(Merchant());
        // Trading goes on as before; only the plea stays away, although its chance is still 1.
        EXPECT_EQ(Merchant().DoTrade(Water).outcome, Traded);
        EXPECT_FALSE(Saved().requestEntryNext);
    }
}

TEST_F(VelmorTest, ATradeThatFailsChangesNothing) {
    player.Allow("[Velmor]");
    AddStack(Noodles);
    EXPECT_EQ(Merchant().DoTrade(Water).outcome, NotHeld);
    // Noodles are the only reward that can be drawn, so offering noodles would return the same
    // goods. Consuming them below shows that they were not taken.
    EXPECT_EQ(Merchant().DoTrade(Noodles).outcome, SameGoods);
    EXPECT_TRUE(Bag().ConsumeByAssetId(Noodles, 1));

    AddStack(Water, 2);
    AddStack(Coffee);
    FillUpTo(Bag().MaxItemSlots());
    // Giving one of two bottles leaves their slot occupied, so the noodles have nowhere to go and
    // both bottles stay.
    EXPECT_EQ(Merchant().DoTrade(Water).outcome, NoRoom);
    EXPECT_EQ(Bag().CountByAssetId(Water), 2);
    EXPECT_FALSE(Saved().requestEntryNext);

    // The last unit of a stack makes room for the reward.
    EXPECT_EQ(Merchant().DoTrade(Coffee).outcome, Traded);
    EXPECT_EQ(Bag().CountByAssetId(Noodles), 1);
    EXPECT_EQ(Merchant().barter.GetTradableAssetIds().size(), 3u);
}

TEST_F(VelmorTest, OffersNeverRepeatAndAffectionHalvesTheirPrices) {
    VelmorStock stock;
    // Rules out the random halving, so affection alone can change a price.
    stock.halfPriceChance = 0;
    stock.shopItemPool = {{.itemPrefab = &Kind(Water), .priceRange = {12.5f, 12.5f}},
                          {.itemPrefab = &Kind(Map), .priceRange = {0.1f, 0.1f}}};
    const auto prices = [&](float affection) {
        // A multiset keeps equal prices apart and ignores the order of the draw, so an offer drawn
        // twice would show up as an extra entry.
        std::multiset<float> found;
        for (const ShopItemData& offer : stock.DrawOffers(affection)) found.insert(offer.price);
        return found;
    };
    EXPECT_THAT(prices(0), testing::ElementsAre(0.1f, 12.5f));
    // Half of 12.5 is 6.25 and comes out as 6.2, while 0.1 stays at 0.1: prices keep one decimal
    // and do not fall to 0.
    EXPECT_THAT(prices(201), testing::ElementsAre(0.1f, 6.2f));
}

TEST_F(VelmorTest, OffersAndTheirSoldMarksLastOneTurnAndSurviveASave) {
    Merchant().EnsureShopIsUpToDate();
    Bag().SetMoney(100);
    // The offer is passed straight from his own list, so the sold mark lands there and is in the
    // copy taken next.
    Shop().TryBuyItem(Merchant().DailyShopItems().at(1));
    const std::vector<ShopItemData> offers = Merchant().DailyShopItems();
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_TRUE(offers[1].isSold);

    Reload(Merchant());
    Merchant().BuildRoomDialogue();
    // Buying the same offer again must do nothing: the bag holds its quantity once and the price
    // is paid once. Building the dialogue within the turn must not redraw the stock either.
    Shop().TryBuyItem(Merchant().DailyShopItems().at(1));
    EXPECT_EQ(Merchant().DailyShopItems(), offers);
    EXPECT_EQ(Bag().CountByAssetId(offers[1].assetId), offers[1].quantity);
    EXPECT_NEAR(Bag().Money(), 100 - offers[1].price, 0.001f);

    Night().NextTurn();
    Merchant().BuildRoomDialogue();
    EXPECT_TRUE(std::ranges::none_of(Merchant().DailyShopItems(), &ShopItemData::isSold));
}

TEST_F(VelmorTest, APurchaseThatFailsCostsNothingAndStaysOnSale) {
    player.Allow("[Shop]");
    player.Allow("[ItemDatabase]");
    constexpr int Unknown = 999;
    Bag().SetMoney(10);
    // Leaves one slot free, so the first two attempts fail on the price, 10.1 against 10, and on
    // the unknown id, not for lack of room. The bag is filled only for the third.
    FillUpTo(Bag().MaxItemSlots() - 1);
    // Takes the offer by value, so the sold mark that it checks belongs to this attempt alone.
    const auto fails = [](ShopItemData offer) {
        Shop().TryBuyItem(offer);
        return !offer.isSold && Bag().Money() == 10 && Bag().CountByAssetId(Water) == 0;
    };
    EXPECT_TRUE(fails({.assetId = Water, .price = 10.1f}));
    EXPECT_TRUE(fails({.assetId = Unknown, .price = 6.2f}));
    FillUpTo(Bag().MaxItemSlots());
    EXPECT_TRUE(fails({.assetId = Water, .price = 6.2f}));
}

TEST_F(VelmorTest, HeTellsHisSourcesOnlyToAFriend) {
    Merchant().EnterRoom();
    Merchant().Stats()->SetAffection(39);
    Merchant().PlayRoomDialogue();
    Play("see @RoomDialogue/Box");
    Say({"你的货源在哪?"});
    // Affection crosses from 39 to 40 while the talk is open, so the answer has to be chosen when
    // the topic is picked and not when the talk starts.
    Merchant().Stats()->SetAffection(40);
    Say({"你为什么到处跑？", "我是说你为什么要出来当商人。"});
    EXPECT_EQ(player.CountInLog("第三，电梯"), 0);
    Say({"你的货源在哪?"});
    EXPECT_EQ(player.CountInLog("第三，电梯"), 1);
}

TEST_F(VelmorTest, WithoutHisShopPanelTheShopTopicOnlyEndsTheTalk) {
    player.Allow("场景中未找到 VelmorShopPanel");
    player.Allow("商店面板引用为空");
    Destroy(&Shop().Owner());
    // The panel has to be gone before Initialize runs again, so that he starts without one.
    player.Step();
    Merchant().Initialize();
    Merchant().EnterRoom();
    Merchant().PlayRoomDialogue();
    Play("see @RoomDialogue/Box\nread\ntap \"买点东西\"\nsee not @RoomDialogue/Box");
    EXPECT_EQ(player.CountInLog("商店面板引用为空，无法打开商店！"), 1);
}

class MarboltTest : public PeddlersTest {
protected:
    using enum Marbolt::DoorProgress;
    static constexpr int SweetMilk = 4, Banana = 8, Milk = 9, PremiumBanana = 10, PremiumMilk = 11;

    static Marbolt& Bear() { return Cast<Marbolt>(); }

    // Lists single units, so a stack of three gives three entries and comparisons do not depend on
    // slots or stacking.
    static std::multiset<int> Held() {
        std::multiset<int> units;
        for (const ItemBase* stack : Bag().Stacks()) {
            for (int unit = 0; unit < stack->quantity; ++unit) units.insert(stack->assetId);
        }
        return units;
    }

    // What the bag holds after its only item has been dragged onto him.
    std::multiset<int> Feed(int assetId) {
        // Clearing the bag puts the food in the first slot, which the drag relies on. The needs
        // are set to 1 so that he has room for food and drink.
        Bag().ClearAll();
        Bag().Give(&Kind(assetId));
        SetNeeds(Bear(), 1, 1);
        player.Step();
        // Turns the view until he can be tapped. He must be in the room, or no view will show him.
        while (!player.Within(1, [] { return Target::Of(Bear().Visual()).TapPoint().has_value(); })) {
            Play("tap @PreviousView");
        }
        Play("drag @Hotbar/Slot_0 @獾獾/Figure");
        return Held();
    }
};

TEST_F(MarboltTest, AGiftEndsHisKnockingUnlessHeIsOnHisWayBack) {
    // The number of refusals before "想" picks the gift: none gives milk, one a banana, two both,
    // and three refusals nothing.
    const std::pair<Labels, std::multiset<int>> cases[] = {
        {{"哪来的奶？", "拒绝进入", "想"}, {Milk}},
        {{"哪来的奶？", "拒绝进入", "不想", "想"}, {Banana}},
        {{"哪来的奶？", "拒绝进入", "不想", "不想", "想"}, {Banana, Milk}},
        {{"哪来的奶？", "拒绝进入", "不想", "不想", "不想"}, {}},
    };
    Bear().secondKnockChance = 0;
    for (const auto& [answers, gifts] : cases) {
        Bear().Initialize();
        Bag().ClearAll();
        EXPECT_GT(Bear().GetDrawProbability(0), 0);
        Knock(Bear(), answers);
        EXPECT_EQ(Held(), gifts);
        // With the second knock ruled out he stays away even when no gift was taken. Only the
        // failed mission below brings him back.
        EXPECT_EQ(Bear().GetDrawProbability(0), 0);
    }
    Bear().MarkFieldMissionFailed();
    EXPECT_GT(Bear().GetDrawProbability(0), 0);
}

TEST_F(MarboltTest, HePaysForFoodWithMilkAndForDrinkWithABanana) {
    Knock(Bear(), {"真好喝吗？", "放他进来"});
    EXPECT_EQ(Feed(SnowCake), std::multiset{Milk});
    EXPECT_EQ(Feed(Water), std::multiset{Banana});
    // Milk is drunk, as the thirst above 1 shows, but nothing is given for it.
    EXPECT_THAT(Feed(Milk), testing::IsEmpty());
    EXPECT_GT(Bear().Stats()->Thirst(), 1);
}

TEST_F(MarboltTest, ComingInAtTheSecondKnockUnlocksThePremiumGoods) {
    Bear().secondKnockChance = 1;
    Knock(Bear(), {"真好喝吗？", "拒绝进入", "不想", "不想", "不想"});
    Reload(Bear());
    EXPECT_GT(Bear().GetDrawProbability(0), 0);
    Knock(Bear(), {"拒绝进入", "放他进门"});
    Reload(Bear());
    EXPECT_EQ(Bear().Progress(), Finished);
    // Sweet milk counts as both food and drink, so it brings both goods, now in their premium
    // form. The unlocking has passed through two reloads.
    EXPECT_EQ(Feed(SweetMilk), (std::multiset{PremiumBanana, PremiumMilk}));
}

TEST_F(MarboltTest, AnUnknownDoorProgressStartsHisStoryAgain) {
    auto saved = *Json::Parse<MarboltSaveData>(Bear().CaptureSaveState());
    // 7 matches no known stage, and the restore must fall back to the first one instead of keeping
    // it.
    saved.doorProgress = 7;
    Bear().RestoreSaveState(Json::Compact(saved));
    EXPECT_EQ(Bear().Progress(), FirstKnockPending);
}

TEST_F(MarboltTest, TheFreePairIsGivenOnceANight) {
    Bear().EnterRoom();
    // The second visit taps the same answers after a reload. The bag still holds one of each, so
    // the gift is remembered in the save.
    for (int visit = 0; visit < 2; ++visit) {
        Bear().PlayRoomDialogue();
        Play("see @RoomDialogue/Box");
        Say({"来瓶香蕉奶", "真得给我点儿"});
        Play("bot leave-talk\nwait 1");
        EXPECT_EQ(Held(), (std::multiset{Banana, Milk}));
        Reload(Bear());
    }
}

TEST_F(MarboltTest, TheDanceTurnsHimRoundAndItsTuneEndsWithTheTalk) {
    const auto tunes = [] {
        return std::ranges::count_if(FindAll<AudioSource>(), [](const AudioSource* source) {
            return source->IsPlaying() && source->clip && source->clip->Name() == "sounds/dance";
        });
    };
    Bear().EnterRoom();
    Bear().PlayRoomDialogue();
    Play("see @RoomDialogue/Box");
    // Asks for the dance twice: the count of 1 below shows that a second request does not start a
    // second tune.
    Say({"来支舞吧", "来支舞吧"});
    Play("see not @Displays/Standing");
    const Transform& dancer = Bear().CurrentDisplayInstance()->FindChild("Dancing")->GetTransform();
    // A horizontal scale of -1 mirrors the figure, so the two waits follow one turn away and back.
    player.Await("his back", [&] { return dancer.scale.x == -1; });
    player.Await("his front", [&] { return dancer.scale.x == 1; });
    EXPECT_EQ(tunes(), 1);

    Play("bot leave-talk");
    EXPECT_EQ(tunes(), 0);
}

}  // namespace
}  // namespace afterhours
