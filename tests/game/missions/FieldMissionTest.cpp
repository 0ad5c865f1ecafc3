/*
 * Covers sending students out on missions, from the selector and its gear slots through the turns
 * away to the loot, the losses and the reports. Tests seat a student, build a loadout, dispatch it
 * and run the turns out, with tuned settings that make the outcome certain. The second fixture
 * adds the phone, whose messages feed tips to the missions and whose orders spend the bag's money.
 * Manager, map, phone and bag are shared singletons, so a site is marked and settings are tuned
 * before the step they should affect.
 */
#include "MissionTest.h"
#include "engine/platform/Input.h"
#include "engine/scene/Transform.h"
#include "game/items/CharacterStats.h"
#include "game/missions/FieldMissionCharacter.h"
#include "game/missions/FieldMissionManager.h"
#include "game/missions/MapRoomItem.h"
#include "game/missions/PhoneRoomItem.h"
#include "game/night/effects/FieldDurationModifierEffect.h"
#include "game/settings/GameModeSettings.h"

namespace afterhours {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A base of 9 lies so far above the cap of 1 that no ability, gear or difficulty can bring the
// chance below it.
constexpr const char* Succeeds = "{baseSuccessChance: 9, maxSuccessChance: 1, successItemKeepChanceBase: 1}";
// The reverse: -9 is too low for any gear or ability to make up, both for the return and for
// keeping items.
constexpr const char* Fails = "{baseSuccessChance: -9, failItemKeepChanceBase: -9}";

class FieldMissionTest : public MissionTest {
protected:
    static FieldMissionManager& Missions() { return *FieldMissionManager::Instance; }
    static FieldMissionCharacter& Offer() { return *FindFirst<FieldMissionCharacter>(Inactive::Include); }
    // Refers to the first mission in the manager's list, and at(0) throws when nobody is away. Do
    // not hold it across turns that may end the mission.
    static const FieldMission& Mission() { return Missions().ActiveMissions().at(0); }

    static FieldMissionLoadout Choose(InteractableStudent& student, const std::vector<int>& assetIds) {
        FieldMissionLoadout loadout(&student);
        // Slots are filled in the order of the ids, so a suitcase has to stand before the items
        // that need the slots it opens.
        for (int slot = 0; const int id : assetIds) EXPECT_TRUE(loadout.TrySetSlot(slot++, Bag().FindByAssetId(id)));
        return loadout;
    }

    static void RunMissionsOut() {
        while (Missions().ActiveMissionCount() > 0) Missions().ProcessTurn();
    }

    static void Mark(const std::string& site) {
        // The site is pasted into the JSON as it is, so it must not contain a quote or a
        // backslash.
        MapRoomItem::Instance->RestoreSaveState(R"({"isActive":true,"selectedSiteId":")" + site + "\"}");
    }

    void OpenSelector() {
        // The offer may be inactive until its event comes, so it is switched on before the call.
        // The callbacks write to answers, which shows both that they ran and in which order.
        Offer().Owner().SetActive(true);
        Offer().TriggerFieldMissionEvent([this] { answers += "wait "; }, [this] { answers += "done "; });
        player.Wait(1);
    }

    // The children are looked up anew for each tap, because a suitcase changes how many slots
    // there are.
    void TapSlot(int index) { player.Tap(Target::Of(Offer().SlotContainer()->Children().at(index))); }

    std::string answers;
};

class PhoneTest : public FieldMissionTest {
protected:
    static PhoneRoomItem& Phone() { return *PhoneRoomItem::Instance; }

    static void ReadOnly(std::vector<GroupMessageEntry> messages) {
        // The messages are replaced before the state is restored and the chat read, so that the
        // tips become known from this list alone.
        Phone().groupMessages = std::move(messages);
        Phone().RestoreSaveState(R"({"isActive":true,"isInteractable":true})");
        Phone().ReadGroupMessagesAndBuildText();
    }

    static GroupMessageEntry Tip(std::string id, int assetId, bool once) {
        // Filled by position, with id serving for two text fields; a change in the order of the
        // struct's fields would break this.
        return {{}, id, id, "电梯", ItemDatabase::Instance()->GetPrefab(assetId), once};
    }
};

TEST_F(FieldMissionTest, TheOddsFollowAbilityGearSiteAndDifficulty) {
    Give(Torch);
    InteractableStudent& student = Seat("锚叔");
    const struct {
        int ability;
        std::vector<int> gear;
        const char* site;
        GameDifficulty difficulty;
        float success, keepAfterFailure;
    } cases[] = {
        {0, {}, "", GameDifficulty::Normal, 0.5f, 0.1f},
        {15, {}, "", GameDifficulty::Normal, 0.95f, 0.4f},
        {9, {}, "", GameDifficulty::Hard, 0.855f, 0.27f},
        {4, {}, "小卖部", GameDifficulty::Normal, 0.5f, 0.18f},
        {0, {Torch}, "二楼", GameDifficulty::Normal, 0.75f, 0.1f},
    };
    for (const auto& each : cases) {
        GameModeSettings::SetCurrentDifficulty(each.difficulty);
        const FieldMission mission{&student, 1, each.ability, Choose(student, each.gear), each.site};
        EXPECT_NEAR(Missions().GetMissionSuccessChance(mission), each.success, 1e-5);
        EXPECT_NEAR(Missions().GetItemKeepChance(mission, false), each.keepAfterFailure, 1e-5);
    }
    // The difficulty is global and the last case need not have been Normal, so it is set before
    // the counts are rolled.
    GameModeSettings::SetCurrentDifficulty(GameDifficulty::Normal);
    // Without a spread the roll has no chance in it, and even an input of 99 ends at 10.
    Tune(Missions(), "{itemCountSpread: 0}");
    EXPECT_EQ(Missions().RollItemCount(3), 2);
    EXPECT_EQ(Missions().RollItemCount(5), 4);
    EXPECT_EQ(Missions().RollItemCount(99), 10);
}

TEST_F(FieldMissionTest, AbilityIsFixedAtDispatchFromNeedsAndFromWhatTheStudentMakesOfTheLoadout) {
    // Changes its mind with the load: empty-handed it has ability 9 and a sure return, with gear
    // only 5 and no guarantee. This shows which loadout the manager passes in.
    struct Clumsy : InteractableStudent {
        int GetEffectiveFieldAbility(const FieldMissionLoadout& load) const override {
            return load.CarriedItems().empty() ? 9 : 5;
        }
        bool HasGuaranteedReturn() const override { return true; }
        bool HasGuaranteedReturn(const FieldMissionLoadout& load) const override { return load.CarriedItems().empty(); }
    };
    SceneObject& object = SceneObject::Create("Clumsy");
    object.SetActive(false);
    object.Add<CharacterStats>().SetThirst(3);
    auto& student = object.Add<Clumsy>();
    Give(Knife);

    const FieldMission laden = FieldMission::Begin(student, 3, Choose(student, {Knife}));
    // 5 from the loaded ability, less 2 for the thirst, plus 2 for the knife.
    EXPECT_EQ(laden.fieldAbility, 5 - 2 + 2);
    EXPECT_LT(Missions().GetMissionSuccessChance(laden), 1);
    // The same student without gear has the guarantee, so the chance is exactly 1, above the usual
    // cap.
    EXPECT_EQ(Missions().GetMissionSuccessChance(FieldMission::Begin(student, 3, Choose(student, {}))), 1);
}

TEST_F(FieldMissionTest, TheAnnouncedOutcomeHappensAndItsReportLastsOneTurn) {
    InteractableStudent& student = Seat("墨枝");
    // This student has not been seated, so there is nobody to send.
    EXPECT_FALSE(Missions().SendOnMission(&Student("锚叔")));
    Tune(Missions(), Succeeds);
    Tune(Missions(), "{itemCountMin: 3}");
    ASSERT_TRUE(Missions().SendOnMission(&student));
    // Already away, so a second dispatch is refused. The turns then run until one is left, which
    // is when the announcement covers this mission.
    EXPECT_FALSE(Missions().SendOnMission(&student));
    while (Mission().remainingTurns > 1) Missions().ProcessTurn();
    Missions().AnnounceReturningStudents();
    // The settings now demand failure, but the outcome was fixed by the announcement and must
    // still be a success.
    Tune(Missions(), Fails);
    Missions().ProcessTurn();

    EXPECT_TRUE(student.IsActive());
    EXPECT_THAT(Missions().GetCurrentTurnHarvestHint(), HasSubstr("打野收获</color>\n墨枝 带回："));
    Night().NextTurn();
    EXPECT_THAT(Missions().GetCurrentTurnHarvestHint(), IsEmpty());
    // Blanks are skipped, repeats are counted, and the names keep the order in which they first
    // appear.
    EXPECT_EQ(BuildItemSummary({"雪饼", " ", "草", "雪饼"}), "雪饼 ×2、草");
}

TEST_F(FieldMissionTest, AStudentInAHurryIsStillAwayForATurnAndAnnounced) {
    InteractableStudent& student = Seat("墨枝");
    // Ten turns less would put the duration below zero; the mission must still last one turn.
    // Otherwise it would never be among those announced for the next turn.
    student.Owner().Add<FieldDurationModifierEffect>().extraTurns = -10;
    student.RefreshEffects();
    ASSERT_TRUE(Missions().SendOnMission(&student));
    EXPECT_EQ(Mission().remainingTurns, 1);
    Missions().AnnounceReturningStudents();
    EXPECT_TRUE(Mission().previewSuccess.has_value()) << "its outcome is told as the turn ends";
}

TEST_F(FieldMissionTest, AFailureLosesTheGearAndGoesThroughTheStudentsOwnRule) {
    Give(Knife);
    Tune(Missions(), Fails);
    // Goes through the offer and not straight to the manager, so that the knife really leaves the
    // bag.
    Offer().Dispatch(Choose(Seat("锚叔"), {Knife}));
    RunMissionsOut();

    EXPECT_TRUE(Student("锚叔").FieldMissionFailed());
    EXPECT_FALSE(Student("锚叔").IsActive());
    EXPECT_EQ(player.CountInLog("[Tarvane]"), 1);
    EXPECT_EQ(Bag().CountByAssetId(Knife), 0);
    EXPECT_THAT(Missions().GetCurrentTurnLostItemNames(), ElementsAre("瑞士军刀"));
}

TEST_F(FieldMissionTest, TwoUnitsOfOneKindBothGoAndARefusedDispatchGivesThemBack) {
    for (const int id : {Suitcase, Torch, Torch}) Give(id);
    player.Allow("派遣 墨枝 失败");
    // The student is not seated, so the dispatch fails after the gear was chosen, and both torches
    // must be back in the bag.
    Offer().Dispatch(Choose(Student("墨枝"), {Suitcase, Torch, Torch}));
    player.Step(2);
    EXPECT_EQ(Bag().CountByAssetId(Torch), 2);

    Offer().Dispatch(Choose(Seat("墨枝"), {Suitcase, Torch, Torch}));
    player.Step(2);
    EXPECT_EQ(Bag().CountByAssetId(Torch), 0);
    EXPECT_EQ(Mission().loadout.CarriedItems().size(), 3u);
}

TEST_F(FieldMissionTest, ASaveKeepsEverySlotAndItsWearButGainsNoSiteAndLeavesNoCloneBehind) {
    Give(Torch);
    // A clone outside the bag, worn by two of its three returns, while the torch in the bag stays
    // new.
    ItemBase& torch = Bag().FindByAssetId(Torch)->Clone(1);
    for (int trip = 0; trip < 2; ++trip) torch.HandleFieldMissionReturn(true);
    FieldMissionLoadout loadout(&Seat("墨枝"));
    loadout.Place(7, &torch);  // A slot that has closed since.
    // Watches the clone from before the load, which must be destroyed when the saved mission
    // builds its own.
    const Ref<ItemBase> oldTorch = &torch;
    Missions().SendOnMission(loadout.Student(), loadout);
    const int turns = Mission().remainingTurns;
    // Marked after the dispatch, so the mission has no site, and loading must not give it the one
    // now on the map.
    Mark("六楼");
    SaveAndLoad();

    EXPECT_FALSE(oldTorch);
    EXPECT_EQ(MapRoomItem::Instance->GetSelectedSite()->siteId, "六楼");
    EXPECT_EQ(Mission().targetSiteId, "");
    EXPECT_EQ(Mission().remainingTurns, turns);
    ASSERT_TRUE(Mission().loadout.GetSlot(7));
    Tune(Missions(), Succeeds);
    // No loot can come home, so a torch found on the way cannot disturb the count below.
    Tune(Missions(), "{itemCountMax: 0}");
    RunMissionsOut();
    EXPECT_EQ(player.CountInLog("手电筒 在本次打野归来时耗尽"), 1);
    // The third return broke the carried torch, leaving the new one. Had the wear been lost in the
    // save, there would be 2.
    EXPECT_EQ(Bag().CountByAssetId(Torch), 1);
}

TEST_F(FieldMissionTest, TheSelectorOpensAndEmptiesSlotsWithTheSuitcase) {
    // With this student gone nobody can be sent, and the panel offers only to wait.
    Student("铁罐").LeaveRoom();
    OpenSelector();
    Play("see \"现在没有可以派遣的同学。\"\nsee not \"派遣这位同学打野\"\ntap \"再等等看\"\nwait 1");
    EXPECT_EQ(answers, "wait done ");

    for (const int id : {Suitcase, Knife, Wifi}) Give(id);
    Seat("锚叔");
    OpenSelector();
    const int slots = Offer().SlotContainer()->ChildCount();
    // The first tap picks the suitcase, which adds two slots.
    TapSlot(0);
    ASSERT_EQ(Offer().SlotContainer()->ChildCount(), slots + 2);
    // The last slot goes to the knife with the first tap and on to the next item with the second,
    // which brings the extra harvest.
    TapSlot(slots + 1);
    TapSlot(slots + 1);
    Play("see \"额外收获: +1\"");
    // The next choice after the suitcase is the knife. The two added slots close, and what lay in
    // the last one returns to the bag, as the counts at the end show.
    TapSlot(0);
    EXPECT_EQ(Offer().SlotContainer()->ChildCount(), slots);
    Play("see \"打野能力: +2\"\nsee not \"额外收获\"\ntap \"派遣这位同学打野\"\nwait 1");
    EXPECT_EQ(Bag().CountByAssetId(Knife), 0);
    EXPECT_EQ(Bag().CountByAssetId(Wifi), 1);
}

// A second finger on a slot in the frame of the dispatch finds it gone, not emptied of the unit that has left.
TEST_F(FieldMissionTest, ASlotTappedAsTheStudentIsSentOutIsGoneWithTheChoices) {
    Give(Torch);
    OpenSelector();
    TapSlot(0);
    // Both points are taken before the first press, because the slot no longer exists after the
    // release.
    const Vec2 points[] = {*Target::Text("派遣这位同学打野").TapPoint(),
                           *Target::Of(Offer().SlotContainer()->Children().at(0)).TapPoint()};
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
        // Both fingers are injected before the step, so the button and the slot receive them in
        // the same frame.
        for (const int finger : {0, 1}) Input::InjectPointer(kind, points[finger], finger);
        player.Step();
    }
    player.Wait(1);
    EXPECT_EQ(answers, "done ");
    EXPECT_EQ(Bag().CountByAssetId(Torch), 0);
    EXPECT_FALSE(player.CountInLog("[FieldMissionSlot]"));
}

TEST_F(FieldMissionTest, NineSlotsShrinkOntoTheShelf) {
    constexpr int Suitcases = 4;
    for (int unit = 0; unit < Suitcases; ++unit) Give(Suitcase);
    OpenSelector();
    for (int slot = 0; slot < Suitcases; ++slot) TapSlot(slot);
    player.Wait(0.1f);
    const std::vector<SceneObject*> slots = Offer().SlotContainer()->Children();
    // One slot to begin with and two more for each of the four suitcases make 9.
    ASSERT_EQ(slots.size(), 9u);
    // If the far corner of the last slot lies on the shelf, the row has shrunk enough.
    EXPECT_TRUE(FindObject("Shelf")->GetTransform().Contains(slots.back()->GetTransform().WorldBounds().Max()));
}

TEST_F(PhoneTest, TipsPayOnceAReturnAndOnlyLastingOnesPayAgain) {
    ReadOnly({Tip("once", Burger, true), Tip("always", SmallTea, false)});
    EXPECT_THAT(*Phone().TryGetKnownSiteIntelPreview("电梯"), HasSubstr("嘎嘣堡、小冰红茶"));
    EXPECT_FALSE(Phone().TryGetKnownSiteIntelPreview("二楼"));
    Mark("电梯");
    Tune(Missions(), Succeeds);
    // Without loot pools, whatever comes home was paid by the tips.
    Tune(Missions(), "{lootPools: []}");
    const int teas = Bag().CountByAssetId(SmallTea);
    for (int trip = 0; trip < 2; ++trip) {
        Missions().SendOnMission(&Student("铁罐"));
        RunMissionsOut();
    }
    EXPECT_EQ(Bag().CountByAssetId(Burger), 1);
    // Two returns bring two teas but only one burger. The teas are counted from a baseline, as the
    // bag may already hold some.
    EXPECT_EQ(Bag().CountByAssetId(SmallTea), teas + 2);
}

TEST_F(PhoneTest, ATurnsDrawOutlastsALoadAndWhatWasReadIsNotDrawnAgain) {
    const auto offers = [] {
        std::vector<std::string> labels;
        for (const auto& entry : Phone().GetDeliveryOptionsForCurrentTurn()) labels.push_back(entry.ChoiceLabel());
        return labels;
    };
    const auto before = offers();
    const std::string chat = Phone().ReadGroupMessagesAndBuildText();
    SaveAndLoad();
    EXPECT_EQ(offers(), before);
    // Three labels, all different: a turn's draw offers nothing twice.
    EXPECT_EQ(std::set(before.begin(), before.end()).size(), 3u);
    EXPECT_EQ(Phone().ReadGroupMessagesAndBuildText(), chat);

    Night().NextTurn();
    for (const auto& message : Phone().GetGroupMessagesForCurrentTurn()) {
        // The text read last turn is kept in chat, and no message of the new turn may appear in
        // it.
        EXPECT_THAT(chat, testing::Not(HasSubstr(message.messageText)));
    }
}

TEST_F(PhoneTest, AnOrderIsPaidToTheCentOrNotAtAll) {
    // A copy, so the price and the delay set here do not touch the phone's own entry.
    DeliveryEntry entry = Phone().deliveryEntries.front();
    entry.price = 2.5f;
    entry.maxArrivalDelayTurns = 0;
    Bag().SetMoney(4);
    // The label rounds 2.5 up to 3, but the payment takes the exact price: 4 less 2.5 leaves 150
    // cents. That is too little for the second order, which then takes nothing.
    EXPECT_EQ(entry.ChoiceLabel(), "矿泉水 x4 - ¥3");
    EXPECT_EQ(Phone().ExecuteOrder(entry), "下单成功：矿泉水 x4\n骑手会在大约 2 个回合后送达。");
    EXPECT_EQ(Phone().ExecuteOrder(entry), "余额不足，点不了这个。");
    EXPECT_EQ(Bag().MoneyInCents(), 150);
}

TEST_F(PhoneTest, TheMapTheChatAndTheirAuthoringAidsAgree) {
    MapRoomItem& map = *MapRoomItem::Instance;
    const size_t siteCount = map.sites.size();
    // Emptied first, so that the count can only come from what the display yields.
    map.sites.clear();
    map.SyncSitesFromDisplay();
    EXPECT_EQ(map.sites.size(), siteCount);
    // Copied, because generating the defaults overwrites the phone's list.
    const auto authored = Phone().groupMessages;
    for (const auto& message : authored) EXPECT_TRUE(message.siteId.empty() || map.FindSiteById(message.siteId));

    Phone().GenerateDefaultGroupMessages();
    ASSERT_EQ(Phone().groupMessages.size(), 10u);
    for (size_t index = 0; const auto& generated : Phone().groupMessages) {
        EXPECT_EQ(generated.messageText, authored[index].messageText);
        // The index moves on only here, after both comparisons have used it for the same message.
        EXPECT_EQ(generated.guaranteedItemPrefab, authored[index++].guaranteedItemPrefab);
    }
}

}  // namespace
}  // namespace afterhours
