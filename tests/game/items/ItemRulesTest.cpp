/*
 * Pins the rules of items: what using one does to its target, how stacks merge and run out, how
 * money rounds, how wear is saved and how pools roll. Most tests put stacks in the bag through the
 * fixture, apply them to a student or to a bare eater, and compare exact stats and quantities.
 * Difficulty and the bag are shared game state, so the order of steps within a test matters.
 * Used-up items stay readable until the next step of the game, which several checks rely on.
 */
#include <map>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/items/CharacterStats.h"
#include "game/items/InventoryFixture.h"
#include "game/items/RarityConfig.h"
#include "game/items/ResourcePool.h"
#include "game/items/effects/ConsumeOnUseEffect.h"
#include "game/items/effects/FieldMissionReturnLimitEffect.h"
#include "game/items/effects/RarityAffectionEffect.h"
#include "game/night/effects/BoredEffect.h"
#include "game/night/effects/FatigueEffect.h"
#include "game/night/students/InteractableStudent.h"
#include "game/settings/GameModeSettings.h"

namespace afterhours {
namespace {

using Counts = std::vector<int>;

// A target that is no student: it has stats and remembers the last meal, nothing more. The member
// initializers run before the constructor's body, so stats is already set when the hunger is
// lowered to 1.
struct Eater final : IItemApplyTarget, IItemApplyTargetListener {
    Eater() { stats->SetHunger(1); }
    std::string TargetName() const override { return "食客"; }
    CharacterStats* Stats() const override { return stats; }
    void OnItemApplied(ItemBase& item) override { lastMeal = item.GetTotalPositiveHungerRestore(); }

    CharacterStats* stats = &SceneObject::Create("Eater").Add<CharacterStats>();
    float lastMeal = 0;
};

class ItemRules : public InventoryFixture {
protected:
    static InteractableStudent& NewStudent(std::string_view templateName = "cast/student") {
        return *Instantiate(Assets::FindTemplate(templateName))->Get<InteractableStudent>();
    }

    // The names of the effects that `action` starts.
    static std::vector<std::string> SoundsOf(const Callback& action) {
        // The sources are gathered and silenced first, so whatever plays afterwards was started by
        // the action. A source that the action itself creates is not in the list.
        const std::vector<AudioSource*> sources = FindAll<AudioSource>();
        for (AudioSource* source : sources) source->Stop();
        action();
        std::vector<std::string> names;
        for (const AudioSource* source : sources) {
            if (source->IsPlaying()) names.push_back(source->clip->Name());
        }
        return names;
    }
};

TEST_F(ItemRules, EveryKindIsCompleteAndNoMealLastsForEver) {
    std::set<std::string> names;
    for (const ItemBase* kind : ItemDatabase::Instance()->ItemPrefabs()) {
        SCOPED_TRACE(kind->ObjectName());
        // insert reports false for a name already seen, which makes a duplicate name fail here.
        EXPECT_TRUE(names.insert(kind->itemName).second);
        EXPECT_TRUE(kind->assetId > 0 && kind->icon && !kind->description.empty());
        const bool feeds = kind->GetTotalPositiveHungerRestore() + kind->GetTotalPositiveThirstRestore() > 0;
        // Compared as an equality, so it fails both for food that is never used up and for a
        // consumed item that is not food. The fruit is admitted by its id, beside the two general
        // tests.
        const bool isEaten = feeds || kind->HasEnabledEffect<RarityAffectionEffect>() || kind->assetId == Fruit;
        EXPECT_EQ(isEaten, kind->HasEnabledEffect<ConsumeOnUseEffect>());
        // The effect counts returns per item, so units merged into one stack would have to share a
        // single count.
        EXPECT_FALSE(kind->stackable && kind->HasEnabledEffect<FieldMissionReturnLimitEffect>());
    }
    for (const ResourcePool* pool : Assets::All<ResourcePool>()) {
        EXPECT_FALSE(pool->GetProbabilities().empty()) << pool->Name();
        for (const PoolEntry& entry : pool->entries) {
            // A money entry ends the test at the first half, so its prefab is never looked at.
            EXPECT_TRUE(entry.entryType == PoolEntryType::Money || names.contains(entry.itemPrefab->itemName));
        }
    }
}

// Half a step goes to the even neighbour: 0.3 of 255 is 76.5 and gives 4C, while 0.9 of 255 is
// 229.5 and gives E6. The rarities are walked from 0 upwards in the order of the list.
TEST_F(ItemRules, RarityColorsRoundToEven) {
    int rarity = 0;
    for (const std::string hex : {"999999", "FFFFFF", "33E64C", "4C80FF", "B24CFF", "FFA600"}) {
        EXPECT_EQ(RarityConfig::Colorize("x", ItemRarity{rarity++}), "<color=#" + hex + ">x</color>");
    }
}

TEST_F(ItemRules, MoneyIsKeptInWholeCents) {
    // Half cents also go to the even side: 0.125 is 12.5 cents and gives 12, but 0.135 is 13.5
    // cents and gives 14.
    const std::pair<float, int> cases[] = {{0.005f, 0}, {0.015f, 2}, {0.025f, 2}, {0.125f, 12}, {0.135f, 14}};
    for (const auto& [yuan, cents] : cases) EXPECT_EQ(InventoryManager::YuanToCents(yuan), cents) << yuan;

    std::string heard;
    Bag().OnMoneyChanged.Subscribe(&Bag(), [&](float yuan) { heard += Format("{0} ", yuan); });
    Bag().AddMoney(0.004f);
    Bag().AddMoney(9.99f);
    EXPECT_FALSE(Bag().SpendMoney(10));
    EXPECT_FALSE(Bag().SpendMoney(-1));
    EXPECT_TRUE(Bag().SpendMoney(9.99f));
    Bag().SetMoney(-5);
    // Only three calls are heard. 0.004 rounds to no cents and stays silent, as do both refused
    // payments; paying 9.99 reports 0, and setting -5 is held at 0 and reported once more.
    EXPECT_EQ(heard, "9.99 0 0 ");
}

TEST_F(ItemRules, StoringTopsUpOneStackAndAFullBagLosesTheRest) {
    player.Allow("背包已满");
    AddStack(Water, 97);
    AddStack(Water, 97);
    EXPECT_TRUE(Bag().Give(&Kind(Water), 10));
    // The first stack takes 2 and is full at 99. The other 8 open a new stack instead of filling
    // the second one.
    EXPECT_EQ(Quantities(Water), (Counts{99, 97, 8}));
    FillUpTo(30);
    EXPECT_TRUE(Bag().Give(&Kind(Water), 5));
    // With all 30 places taken, the next stack that has room takes 2 and the remaining 3 are lost.
    // Give still returns true because something was stored.
    EXPECT_EQ(Quantities(Water), (Counts{99, 99, 8}));
    // No snow cake is in the bag to top up and no place is free, so nothing can be stored at all.
    EXPECT_FALSE(Bag().Give(&Kind(SnowCake), 5));
    EXPECT_EQ(Bag().ItemCount(), 30);
}

TEST_F(ItemRules, TakingFromAnOversizeStackDoesNotCutItDown) {
    // A single gift may exceed 99 in one stack. Taking one must leave 149, not pull the stack down
    // to the limit.
    Bag().Give(&Kind(Water), 150);
    Bag().FindByAssetId(Water)->AddQuantity(-1);
    EXPECT_EQ(Quantities(Water), Counts{149});
}

TEST_F(ItemRules, AMissedBusTakesOnlyWhatWasFoundAndLeftUnused) {
    Bag().Give(&Kind(Water), 5);
    // Tracking starts after the first 5 units of water, so those belong to the player and survive
    // the discard.
    Bag().BeginSearchGameLootTracking();
    for (const int found : {Water, SnowCake, Noodles}) {
        PoolEntry entry;
        entry.itemPrefab = &Kind(found);
        entry.giveCount = 3;
        Bag().ApplyRollResult(entry.GenerateResult());
    }
    // 5 owned and 3 found make 8, so a request for 9 is refused and takes nothing.
    EXPECT_FALSE(Bag().ConsumeByAssetId(Water, 9));
    EXPECT_TRUE(Bag().ConsumeByItemName("矿泉水", 2));
    // The found water lies in its own stack and is used first: 3 minus 2 leaves 1, and the 5 stay
    // whole.
    EXPECT_EQ(Quantities(Water), (Counts{5, 1}));
    EXPECT_TRUE(Bag().MarkSearchGameLootAsUsed(Bag().FindByAssetId(SnowCake)));

    // Drops the 1 unused water and the 3 noodles. The snow cake was marked as used and stays, so
    // two stacks remain.
    Bag().DiscardSearchGameLoot();
    EXPECT_EQ(Quantities(Water), Counts{5});
    EXPECT_EQ(Quantities(SnowCake), Counts{3});
    EXPECT_EQ(Bag().ItemCount(), 2);
}

TEST_F(ItemRules, TheLastUnitStillFeedsAndCondimentsCountByTheStack) {
    // Six units in two stacks: it is the number of stacks that must count in the result.
    AddStack(Condiment, 5);
    AddStack(Condiment);
    // The Ref turns false once the item is destroyed, which a plain reference could not show.
    const Ref<ItemBase> cake = &AddStack(SnowCake);
    // Changes where the consumption stands among the effects, so the last unit may be gone before
    // the feeding runs. The eater must be fed regardless.
    cake->Get<ConsumeOnUseEffect>()->executionPriority = 0;
    cake->RefreshEffects();
    Eater eater;

    EXPECT_TRUE(cake->Apply(&eater));
    // Hunger rises from 1 to 4, which is more than the 2 that the cake itself restores.
    EXPECT_EQ(eater.stats->Hunger(), 4);
    EXPECT_EQ(eater.stats->Affection(), 1);
    EXPECT_EQ(eater.lastMeal, 2);
    EXPECT_EQ(Bag().ItemCount(), 2);
    // The empty stack has left the bag but still exists until the next step, and in that time it
    // must refuse further use.
    EXPECT_EQ(cake->CanApply(&eater).reason, "物品数量不足");
    player.Step();
    EXPECT_FALSE(cake);
}

TEST_F(ItemRules, ARefusedUseChangesNothingAndTellsEveryReason) {
    player.Allow("无法使用 咖啡");
    Eater eater;
    // Every refusal adds its own line and equal ones are not merged, hence the same sentence
    // twice.
    EXPECT_EQ(AddStack(Laptop).CanApply(&eater).reason, "只能对学生使用\n只能对学生使用");
    EXPECT_FALSE(AddStack(Coffee).Apply(&eater));
    EXPECT_EQ(Quantities(Coffee), Counts{1});
    EXPECT_EQ(eater.stats->Affection(), 0);
}

TEST_F(ItemRules, OnlyTheFirstGiftOfAKindEarnsTheExtraAffection) {
    InteractableStudent& student = NewStudent();
    const CharacterStats& stats = *student.Stats();
    // The first gift box earns 28 and the second 20, so 8 of it was the extra; for water it is 2
    // and then 1. Each gift is a new stack, so the memory cannot lie in the item.
    const std::pair<int, float> gifts[] = {{GiftBox, 28}, {GiftBox, 20}, {Grass, -1}, {Water, 2}, {Water, 1}};
    for (const auto& [kind, gain] : gifts) {
        const float before = stats.Affection();
        AddStack(kind).Apply(&student);
        EXPECT_EQ(stats.Affection() - before, gain) << kind;
    }
    EXPECT_EQ(Bag().ItemCount(), 0);
}

TEST_F(ItemRules, TheLaptopTradesBoredomForFatigueAndCoffeeCuresThat) {
    InteractableStudent& student = NewStudent();
    // Boredom is set through the save state, which spares the test from waiting for it to arise.
    student.Get<BoredEffect>()->RestoreEffectSaveState(R"({"isBored":true})");
    ItemBase& laptop = AddStack(Laptop);
    EXPECT_EQ(laptop.CanApply(&NewStudent("cast/guest")).reason, "该同学不会产生疲惫");

    EXPECT_TRUE(laptop.Apply(&student));
    EXPECT_FALSE(student.Get<BoredEffect>()->IsBored());
    EXPECT_EQ(student.Get<FatigueEffect>()->FatigueStacks(), 1);
    EXPECT_EQ(laptop.quantity, 1);

    // The cure is a matter of chance, so there are ten cups. The log must show a single success,
    // as later cups find no fatigue left. The reference may still be read at quantity 0, because
    // no step runs inside the loop.
    ItemBase& coffee = AddStack(Coffee, 10);
    while (coffee.quantity > 0) coffee.Apply(&student);
    EXPECT_FALSE(student.Get<FatigueEffect>()->IsFatigued());
    EXPECT_EQ(player.CountInLog("[ProbableCureFatigue] 成功消除了"), 1);
}

TEST_F(ItemRules, ThePhoneSoundsLikeTheFirstEntryThatFitsItsBorrower) {
    ItemBase& phone = AddStack(Phone);
    // The first element spells out the pair type that the two bare braces after it convert to.
    for (const auto& [who, sound] : {std::pair{"cast/quenby", "sounds/meow"},
                                     {"cast/hulmet", "sounds/cheer"},
                                     {"cast/morrick", "sounds/phone-ding"}}) {
        InteractableStudent& student = NewStudent(who);
        EXPECT_EQ(SoundsOf([&] { phone.PlayUseSound(student); }), std::vector<std::string>{sound}) << who;
    }
}

TEST_F(ItemRules, TheFruitMakesOneOfSeveralNoises) {
    ItemBase& fruit = AddStack(Fruit);
    std::set<std::string> heard;
    // at(0) throws if a tap makes no sound, so all 40 taps have to be heard, and with more than
    // one noise among them.
    for (int tap = 0; tap < 40; ++tap) heard.insert(SoundsOf([&] { fruit.PlayClickSound(); }).at(0));
    EXPECT_GT(heard.size(), 1u);
}

TEST_F(ItemRules, WearSurvivesASaveAndOnlySuccessesWear) {
    ItemBase& used = AddStack(Flashlight);
    // Two successes around one failure count as 2 of the 3 returns that the item lasts.
    EXPECT_FALSE(used.HandleFieldMissionReturn(true));
    EXPECT_FALSE(used.HandleFieldMissionReturn(false));
    EXPECT_FALSE(used.HandleFieldMissionReturn(true));
    // The whole text is compared, so a change to the version, the key or the field order shows up
    // here.
    EXPECT_EQ(used.CaptureSaveState(),
              R"({"version":1,"customState":"","effectStates":[{"key":"FieldMissionReturnLimitEffect|)"
              R"(FieldMissionReturnLimitEffect|0","json":"{\"successfulReturnCount\":2}"}]})");

    ItemBase& restored = AddStack(Flashlight);
    // A state that cannot be parsed throws and leaves the item as new, still good for 3 returns.
    // After the real state with 2 returns is loaded, the next success is the third and breaks it.
    EXPECT_THROW(restored.RestoreSaveState("{broken"), DataError);
    EXPECT_EQ(restored.GetEffectDescriptionOnly(false), "携带打野时，成功率 +15%\n携带打野 3 次后损坏");
    restored.RestoreSaveState(used.CaptureSaveState());
    EXPECT_TRUE(restored.HandleFieldMissionReturn(true));
}

TEST_F(ItemRules, RollsFollowTheWeightsAndTheDifficulty) {
    ResourcePool pool;
    // On Normal these weigh 40, 0 and 40.
    for (const auto& [assetId, weight] : {std::pair{Water, 1.f}, {Noodles, 0.f}, {GiftBox, 80.f}}) {
        PoolEntry& entry = pool.entries.emplace_back();
        entry.itemPrefab = &Kind(assetId);
        entry.itemWeight = weight;
    }
    constexpr int Rolls = 20000;
    // On Hard the gift box weighs 32 beside 40 for water, and 32 of 72 is about 0.444.
    for (const auto& [difficulty, share] : {std::pair{GameDifficulty::Normal, 0.5}, {GameDifficulty::Hard, 32. / 72}}) {
        GameModeSettings::SetCurrentDifficulty(difficulty);
        std::map<int, double> found;
        for (int roll = 0; roll < Rolls; ++roll) ++found[pool.Roll()->itemPrefab->assetId];
        // One standard deviation at 20000 rolls is about 0.0035, so the margin is a little over
        // four of them.
        EXPECT_NEAR(found[GiftBox] / Rolls, share, 0.015);
        EXPECT_EQ(found[Noodles], 0);
    }

    player.Allow("总权重为0");
    // Keeps only the noodles, whose weight is 0. With no weight in total, the roll comes back
    // empty.
    pool.entries = {pool.entries[1]};
    EXPECT_FALSE(pool.Roll());
}

TEST_F(ItemRules, FoundMoneyHasOneDecimal) {
    PoolEntry entry;
    entry.entryType = PoolEntryType::Money;
    // Equal bounds take the chance out of the amount. 7.25 becomes 7.2, again to the even side,
    // and the 720 cents show that the rounded amount is what gets paid.
    entry.moneyMin = entry.moneyMax = 7.25f;
    const PoolRollResult result = entry.GenerateResult();
    EXPECT_EQ(result.GetColoredDisplayName(), "<color=#FFFFFF>[普通] 7.2 块</color>");
    EXPECT_TRUE(Bag().ApplyRollResult(result));
    EXPECT_EQ(Bag().MoneyInCents(), 720);
}

}  // namespace

}  // namespace afterhours
