/*
 * Checks the rules that carry a night from turn to turn: the clock, who is drawn to knock,
 * deliveries, what the HUD shows, how the night ends and what a load restores. Some tests ask the
 * managers directly, others play through the screen and then count log lines. The reload helpers
 * write a real save, change it on disk and restart the game, so that loading goes the whole way a
 * player's would. Objects found before such a reload are gone after it.
 */
#include <fstream>

#include "engine/core/Json.h"
#include "engine/scene/Asset.h"
#include "game/items/ItemBase.h"
#include "game/missions/PhoneRoomItem.h"
#include "game/night/door/KnockDraw.h"
#include "game/night/effects/StudentEffect.h"
#include "game/night/room/NightGameDialogueTrigger.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/progress/GameEndStatsData.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "game/story/NodeGraphComponent.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"
#include "support/DamageReports.h"
#include "support/NightTest.h"

namespace afterhours {
namespace {

// Gives the template itself, not a copy; the tests here only read its fields or hand it to the
// bag.
ItemBase& ItemKind(const std::string& name) {
    return *Assets::FindTemplate("items/" + name)->Get<ItemBase>();
}

class NightRulesTest : public NightTest {
protected:
    // Builds up to that many knock queues and stops at the first that holds the character. A
    // chance can only be tested by repetition: at 5% a queue, 200 queues would all miss about
    // 0.0035% of the time. A queue that brings a planned visitor also uses up his plan.
    static bool IsDrawnWithin(int draws, const InteractableItemCharacter& character) {
        while (draws-- > 0) {
            const auto queue = KnockDraw::BuildKnockQueueInternal(Night());
            if (std::ranges::count(queue, &character) > 0) return true;
        }
        return false;
    }

    void ReloadWith(const std::function<void(NightGameSaveData&)>& tamper) {
        // Needs a night in progress, as nightGameData is dereferenced unchecked.
        ReloadWithSave([&](GameSaveData& save) { tamper(*save.nightGameData); });
    }

    // Hands the saved data to the callback before the restart, so the callback may still use the
    // old night's objects. Afterwards the test stands at the door of the loaded night.
    void ReloadWithSave(const std::function<void(GameSaveData&)>& tamper) {
        constexpr int Slot = 5;
        ASSERT_TRUE(GameFlowManager::Instance->SaveGame(Slot));
        GameSaveData save = NewSaveSystem::Instance->GetSaveData(Slot).value();
        tamper(save);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the game restarts and reads it.
        std::ofstream(NewSaveSystem::GetSaveFilePath(Slot)) << Json::Pretty(save);
        Play("restart\ntap @CloseNotice\nsee not scene UpdateNoticeScene");
        GameFlowManager::Instance->LoadGame(Slot);
        Play("see not scene MainMenuScene\nsee not scene LoadingScene\nsee @Door");
    }

    static NodeGraphComponent* AnyStory() {
        return Assets::FindTemplate("stories/hotel-arrival")->Get<NodeGraphComponent>();
    }
};

TEST_F(NightRulesTest, TheClockRunsFromEightToTwo) {
    EXPECT_EQ(Night().MaxTurns(), 25);
    // A turn is 15 minutes, counted from turn 1: turn 17 is 16 * 15 = 240 minutes after 20:00,
    // thus 00:00, and turn 25 is 360 minutes after, thus 02:00. Turn 0 shows the same time as turn
    // 1.
    for (auto [turn, text] : {std::pair{0, "20:00"}, {1, "20:00"}, {2, "20:15"}, {17, "00:00"}, {25, "02:00"}}) {
        EXPECT_EQ(Night().GetTurnTimeText(turn), text);
    }
    // Minutes before midnight wrap into the day before: 1440 - 30 = 1410, which is 23:30.
    EXPECT_EQ(NightGameManager::FormatTime(-30), "23:30");
}

TEST_F(NightRulesTest, ADrawProfileGatesByTurnAndScalesByThoseAlreadyDrawn) {
    CharacterDrawProfile profile{.baseProbability = 0.4f, .minTurn = 5, .maxTurn = 8};
    // The factor falls from 1 with nobody drawn to -0.5 with three. One drawn gives 0.5 and 0.4 *
    // 0.5 = 0.2; three would give -0.2, which must come out as 0.
    profile.studentsAlreadyDrawnMultiplier = Curve::Linear(0, 1, 3, -0.5f);
    using enum DrawProbabilityMode;
    // Mode, turn, number already drawn, expected chance. Turns 4 and 9 lie just outside the range
    // and 5 and 8 on its edges, which count as inside.
    const std::tuple<DrawProbabilityMode, int, int, float> cases[] = {
        {Fixed, 1, 3, 0.4f},
        {ByTurnRange, 4, 0, 0},
        {ByTurnRange, 8, 3, 0.4f},
        {ByTurnRange, 9, 0, 0},
        {ByStudentsAlreadyDrawn, 1, 3, 0},
        {ByTurnRangeAndStudents, 5, 1, 0.2f},
        {Custom, 5, 0, 0},
    };
    for (auto [mode, turn, drawn, chance] : cases) {
        // No night stands behind this context, so the turn is set by hand on the next line.
        CharacterDrawContext context(nullptr, nullptr, drawn, drawn);
        context.CurrentTurn = turn;
        profile.mode = mode;
        EXPECT_NEAR(profile.Evaluate(context), chance, 1e-5) << EnumName(mode) << " on turn " << turn;
    }
}

TEST_F(NightRulesTest, APlannedVisitorComesOnlyWithinThePlanAndByChanceOnceItHasLapsed) {
    // Puts a plan in place as a load would, replacing the one before, so the three cases can
    // follow each other on the same turn.
    const auto plan = [](int from, int deadline) {
        NightVisitPlanSaveData visit;
        visit.studentName = "楚侯";
        visit.scheduledTurn = from;
        visit.deadlineTurn = deadline;
        GameFlowManager::Instance->RestoreNightVisitPlan(visit);
    };
    AdvanceTo(2);
    plan(3, 4);
    // The plan starts next turn; until then it also holds back the visit he might make by ordinary
    // chance.
    EXPECT_FALSE(IsDrawnWithin(200, Student("楚侯")));
    plan(1, 1);
    // The deadline was turn 1 and it is turn 2, so the plan no longer forces or blocks him.
    EXPECT_TRUE(IsDrawnWithin(200, Student("楚侯")));
    plan(2, 2);
    // Inside the plan a single queue must hold him, and bringing him uses the plan up.
    EXPECT_TRUE(IsDrawnWithin(1, Student("楚侯")));
    EXPECT_FALSE(GameFlowManager::Instance->HasPendingNightVisit("楚侯"));
}

TEST_F(NightRulesTest, TheSweeperClosesTheLastTurnWhichEndsTheNightOnce) {
    ReloadWith([](NightGameSaveData& save) {
        save.currentTurn = 25;
        // A guid that matches nobody must be dropped on load, or the door would wait for a caller
        // who can't come.
        save.turnEventState->pendingCharacterGuid = "nobody-of-this-night";
    });
    EXPECT_FALSE(Door().HasPendingCharacter());
    EXPECT_EQ(KnockDraw::BuildKnockQueueInternal(Night()).back(), Night().Sweeper());

    // The first call goes past turn 25 and ends the night. The second call and the break-in must
    // then change nothing: the turn stays at 25 and no second ending is logged.
    Night().NextTurn();
    Night().NextTurn();
    Night().GameOverBySweeperBreakIn("太迟了");
    EXPECT_EQ(Night().CurrentTurn(), 25);
    EXPECT_EQ(player.CountInLog("夜晚正常结束"), 1);
    EXPECT_EQ(player.CountInLog("进入失败结局"), 0);
}

TEST_F(NightRulesTest, OnlyNewsFromTheEndOfATurnIsShownAndThoseTakenAlongMissIt) {
    // At the end of a turn its owner posts a message and then sends everybody out, himself
    // included, while the other students' effects may still be waiting to run.
    class Leaver : public StudentEffect {
    public:
        std::string GetEffectDescription() const override { return {}; }
        void OnTurnEnd() override {
            NightGameManager::Instance->AddTurnEndMessage(ObjectName() + "把大家都带走了");
            for (auto* student : NightGameManager::Instance->ActiveStudents()) student->LeaveRoom();
        }
    };
    // Puts at least two students in the room, so that one effect can remove the owner of another.
    Student("墨枝").EnterRoom();
    for (InteractableStudent* student : Night().ActiveStudents()) {
        student->Owner().Add<Leaver>();
        student->RefreshEffects();
    }
    const std::string first = Night().ActiveStudents().front()->ObjectName();
    // Posted before the turn ends, so it must not be among the news shown.
    Night().AddTurnEndMessage("来得太早的消息");
    Night().NextTurn();
    Play("see \"把大家都带走了\"");
    EXPECT_TRUE(Target::Text("20:15").IsVisible());
    EXPECT_FALSE(Target::Text("来得太早").IsVisible());
    // The front student is among those taken along before his own effect has run, so the news on
    // screen must carry another name.
    EXPECT_FALSE(Target::Text(first + "把大家").IsVisible());
    EXPECT_FALSE(Target::Named("Bag").TapPoint());
}

TEST_F(NightRulesTest, PuttingOffTheMissionOfferWaitsOnceAndBringsItAgain) {
    AdvanceTo(3);
    TurnEventSaveData ready;
    ready.isDoorReady = true;
    Door().RestoreFromSave(ready);
    Play("tap @Door\nread\ntap \"再等等看\"");
    // Counted after putting the offer off, so only a new ready line can raise the number.
    const int readyLines = player.CountInLog("门就绪，等待点击");
    player.Wait(0.5f);
    // Half a second in, the door is still waiting; after 2.5 seconds in all it has become ready
    // exactly once more.
    EXPECT_FALSE(Door().IsDoorReady());
    player.Wait(2);
    EXPECT_EQ(player.CountInLog("门就绪，等待点击"), readyLines + 1);
    EXPECT_EQ(Door().NextCaller(), TurnEventManager::Caller::FieldMission);
}

TEST_F(NightRulesTest, TheCourierComesNextTurnAndHandsOverOnlyWhatFitsWhole) {
    ItemBase& water = ItemKind("矿泉水");
    ItemBase& stack = *Bag().FindByAssetId(water.assetId);
    // Leaves room for one bottle, and the loop below fills the remaining slots with full stacks,
    // so an order of two can't fit.
    stack.quantity = stack.maxStackSize - 1;
    while (!Bag().IsFull()) Bag().Give(&ItemKind("雪饼"), ItemKind("雪饼").maxStackSize);
    ASSERT_TRUE(Door().ScheduleDeliveryOrder("water", "矿泉水", 2, 0));
    EXPECT_EQ(Door().NextCaller(), TurnEventManager::Caller::Nobody);

    AdvanceTo(2);
    ClearDoor();
    Play("tap @Door\nread\nsee log \"骑手说晚点再来\"");
    // Unchanged: the courier doesn't hand over the one bottle that would fit, but keeps the whole
    // order for later.
    EXPECT_EQ(stack.quantity, stack.maxStackSize - 1);

    // Now two are missing from the stack, so both bottles fit and fill it exactly.
    --stack.quantity;
    AdvanceTo(3);
    ClearDoor();
    Play("tap @Door\nread\nsee log \"你收到了外卖：矿泉水 x2\"");
    EXPECT_EQ(stack.quantity, stack.maxStackSize);
    EXPECT_TRUE(Door().CaptureTurnEventState().pendingDeliveryOrders.empty());
}

TEST_F(NightRulesTest, TheHudAndTheHotbarStayAwayForAWholeRaid) {
    Student("墨枝").EnterRoom();
    Night().Instructor()->DebugInjectToKnockQueue();
    Play("tap @Door\nread\nsee @ConfirmHide");
    // The raid has begun but the hiding choice is still open, so the HUD must be away already and
    // not just during the hiding.
    EXPECT_FALSE(FindObject("Bag"));
    EXPECT_FALSE(FindObject("Hotbar"));
    Play("tap @ConfirmHide\nread\nsee @Bag\nsee @Hotbar");
}

TEST_F(NightRulesTest, ThePhoneIsThereExactlyWhileItIsOwned) {
    // The reference stays good throughout, because the phone in the room is switched off and on
    // rather than destroyed and made again.
    const PhoneRoomItem& phone = *PhoneRoomItem::Instance;
    EXPECT_TRUE(phone.IsActive());
    Bag().ConsumeByAssetId(phone.RequiredAssetId(), 1);
    EXPECT_FALSE(phone.IsActive());
    Bag().Give(&ItemKind("手机"));
    EXPECT_TRUE(phone.IsActive());
}

TEST_F(NightRulesTest, ALoadKeepsTheLampsWishAndThePhoneAndGetsPastADamagedStudent) {
    player.Allow("存档");
    Night().Instructor()->DisappearForeverByGenie();
    // He has to be in the room when the game is saved, or the search below would find no record to
    // damage.
    Student("墨枝").EnterRoom();
    ReloadWith([](NightGameSaveData& save) {
        // Not valid JSON, so his state can't be read; he alone is left out of the room, while 铁罐
        // and the rest of the night load as usual.
        std::ranges::find(save.students, Student("墨枝").ItemGuid(), &StudentSaveData::guid)->customState = "{oops";
    });
    EXPECT_TRUE(Night().Instructor()->IsGoneForeverByGenie());
    EXPECT_TRUE(PhoneRoomItem::Instance->IsActive());
    EXPECT_FALSE(Night().IsStudentInRoom("墨枝"));
    EXPECT_TRUE(Night().IsStudentInRoom("铁罐"));
    EXPECT_TRUE(Door().IsDoorReady());
}

// A save holds a student's state text twice, and a load hands over both; one that is damaged is still told once.
TEST_F(NightRulesTest, EachDamagedStateTextOfALoadIsReportedOnce) {
    DamageReports::Allow(player);
    std::vector<std::string> guids;
    std::vector<std::pair<std::string, std::string>> reports;  // By the object's name, or its class's.
    for (const char* name : {"铁罐", "岚舟", "渺渺", "獾獾", "墨枝", "手机"}) {
        const InteractableItem* damaged = Night().FindRegisteredStudentByName(name);
        // The phone is no student, so the lookup by name finds nothing and the room's phone takes
        // its place.
        if (!damaged) damaged = &*PhoneRoomItem::Instance;
        guids.push_back(damaged->ItemGuid());
        // A character may say it in its own words, under its class's name.
        reports.emplace_back(damaged->SavedObjectName(), Format("[{0}]", damaged->ClassName()));
    }
    // Half of a JSON object has lost its closing brace and can't be parsed: {"a":1} has 7
    // characters and keeps 3, {"a. Texts of other owners pass through untouched.
    const auto cut = [&](const std::string& guid, std::string& text) {
        if (std::ranges::count(guids, guid) > 0) text.resize(text.size() / 2);
    };
    ReloadWithSave([&](GameSaveData& save) {
        for (ItemStateEntry& entry : save.itemStates) cut(entry.guid, entry.json);
        for (StudentSaveData& record : save.nightGameData->students) cut(record.guid, record.customState);
    });
    for (const auto& [name, tag] : reports) {
        const std::function<bool(std::string_view)> ofIt = [&](std::string_view line) {
            return DamageReports::IsOne(line) && (line.find(name) != line.npos || line.find(tag) != line.npos);
        };
        // One report for each owner, though both of his texts were cut. The total below then rules
        // out reports about anybody else.
        EXPECT_EQ(player.CountInLog(ofIt), 1) << name;
    }
    EXPECT_EQ(DamageReports::Count(player), std::ssize(reports));
    // The player is told once for the load, on screen, that some of it starts afresh.
    Play("see \"存档里有一部分读不出来\"");
    EXPECT_EQ(player.CountInLog("存档里有一部分读不出来"), 1);
}

TEST_F(NightRulesTest, ATriggerIsNotSpentWhileAnotherStoryPlays) {
    SceneObject& icon = *Instantiate(Assets::FindTemplate("night/trigger"), FindObject("Controls"));
    auto& trigger = *icon.Get<NightGameDialogueTrigger>();
    // A plain Reader can't supply the objects this trigger refers to, so this one maps the names
    // in the JSON to them: "story" to the graph, any other name to a student.
    struct Wiring : Reader {
        Object& Resolve(const Value& name, WantedClass) override {
            if (name.AsText() == "story") return *AnyStory();
            return Student(name.AsText());
        }
    } wiring;
    Fields::Of(trigger).Read(Value::ParseJson(R"({"dialogueGraph": "story", "requiredStudents": ["墨枝"]})"), wiring);
    EXPECT_FALSE(trigger.CanShow());
    Student("墨枝").EnterRoom();

    // With this story already running the trigger can't start its own, so the click must leave it
    // unused for later.
    NightGameUIManager::Instance->PlayOverlayDialogueWithTransition(AnyStory());
    trigger.OnClicked();
    EXPECT_FALSE(trigger.HasTriggered());

    Play("see scene DialogueScene\nwait 1");
    // Ends the first story; only then does the same icon, tapped on screen, play its story and
    // count as spent.
    GameFlowManager::Instance->ReportStepComplete();
    Play("see not scene DialogueScene");
    player.Tap(Target::Of(icon));
    Play("see scene DialogueScene");
    EXPECT_TRUE(trigger.HasTriggered());
    EXPECT_FALSE(trigger.CanShow());
}

// 墨枝 has left again by the save; after the load 楚侯 is the third. Nobody counts twice, however often he comes back
// and the run is loaded.
TEST_F(NightRulesTest, WhoHasBeenInTheRoomOutlastsEveryLoad) {
    player.Allow("存档");
    // Both ends are of the same run, which joins the lifetime totals only once.
    player.Allow("已结算");
    player.Allow("本局累计统计未写入");
    // Ends the run and turns the pages of the end screen to the count. The night is over after
    // that, so the test must load before it goes on.
    const auto endScreenSays = [this](const char* count) {
        GameFlowManager::Instance->FinishGame(GameSessionEndingType::TrueEnding, "");
        Play(Format("see scene GameEndScene\ntap @Next\ntap @Next\nsee \"进入过房间的同学 {0} 位\"", count));
    };
    ASSERT_LE(std::ssize(Night().StudentRoster()), GameEndStatsData::ClassSize)
        << "a load keeps no more names than this";
    Student("墨枝").EnterRoom();
    // He is no longer in the room when the game is saved, so only a record of past visitors can
    // keep him in the count.
    Student("墨枝").LeaveRoom();
    ReloadWith([](NightGameSaveData&) {});
    Student("楚侯").EnterRoom();
    // Saved before the run is finished, so slot 6 can carry the same night on after the end
    // screen.
    ASSERT_TRUE(GameFlowManager::Instance->SaveGame(6));
    endScreenSays("3");

    Play("tap @ToMainMenu\nsee scene MainMenuScene\nwait 3");
    GameFlowManager::Instance->LoadGame(6);
    Play("see not scene MainMenuScene\nsee not scene LoadingScene\nsee @Door");
    // Both have been counted already, and so has 铁罐, so leaving and coming back must keep the
    // number at 3.
    Student("墨枝").EnterRoom();
    Student("楚侯").LeaveRoom();
    Student("楚侯").EnterRoom();
    endScreenSays("3");
}

TEST_F(NightRulesTest, AnEndingKeepsTheHudHiddenAndFinishesTheRunWithoutTheNight) {
    Play("tap @Door\nread");
    Night().PlayTrueEndingDialogueAndEnterGameEnd(AnyStory());
    // Hiding the talk would normally bring the HUD back; during an ending it must not.
    NightGameDialogueCanvas::Instance->Hide();
    EXPECT_FALSE(FindObject("Bag"));

    Play("see scene DialogueScene\nwait 1");
    // Takes the night away while the story still plays. Finishing the story must then reach the
    // end screen without any object of the night.
    const SceneRequest unloading = Scenes::Unload("NightGameScene");
    player.Await("the night to go", [&] { return unloading.IsDone(); });
    GameFlowManager::Instance->ReportStepComplete();
    Play("see log \"真结局对话结束\"\nsee scene GameEndScene");
}

}  // namespace
}  // namespace afterhours
