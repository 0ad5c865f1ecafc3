/*
 * Plays the genie's wishes through the real door talk and checks what each one leaves behind in
 * the night, the bag and the students. Make does the common path: it leaves one wish active,
 * overrides its fields, starts the door event, picks the choice and reads to the end. What one
 * Make changes stays for the next within a test, so the order of the calls matters.
 * PrepareForOffer is asked directly where a wish should no longer be on offer.
 */
#include "MissionTest.h"
#include "game/missions/genie/InteractableLampGenie.h"
#include "game/missions/genie/LampWishComponent.h"
#include "game/night/door/TurnEventManager.h"
#include "game/progress/NightGameSaveData.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"

namespace afterhours {
namespace {

class LampGenieTest : public MissionTest {
protected:
    static InteractableLampGenie& Genie() { return *FindFirst<InteractableLampGenie>(); }
    static LampWishComponent& Wish(std::string_view name) {
        return *Genie().Owner().FindChild(name)->Get<LampWishComponent>();
    }

    // Has the genie offer this wish alone, picks it, and reads on as far as the line with the text.
    void Make(std::string_view name, std::string_view tuning, const std::string& reply) {
        // Sets the flag both ways, so a wish that an earlier Make switched off comes back when its
        // own turn comes.
        for (SceneObject* wish : Genie().Owner().Children()) wish->SetActive(wish->Name() == name);
        // The fields must be in place before the door event starts, since offer and outcome are
        // both decided after it.
        Tune(Wish(name), tuning);
        Genie().PlayDoorEvent();
        Play("see \"神灯响了\"\nread");
        player.Tap(Target::Tagged("Choice"));
        // Ends only once the reply is visible, so the text has to match the outcome that the
        // tuning forces.
        for (player.Wait(2); !Target::Text(reply).IsVisible(); player.Wait(2)) player.Tap(Target::Tagged("Continue"));
        Play("read\nwait 1");
    }
};

TEST_F(LampGenieTest, HeOffersThreeWishesOrAsManyAsAreLeft) {
    for (const char* line : {"捞出了3个愿望", "捞出了2个愿望"}) {
        Genie().PlayDoorEvent();
        Play("wait 2\ntap @Continue");
        EXPECT_TRUE(player.Within(3, [&] { return Target::Text(line).IsVisible(); }));
        player.Read();
        player.Tap(Target::Tagged("Choice"));
        Play("wait 1\nread\nwait 1");
        // The first round runs with the wishes as they are set up; leaving just these two active
        // is what makes the second round say 2.
        for (SceneObject* wish : Genie().Owner().Children())
            wish->SetActive(wish->Name() == "Money" || wish->Name() == "Snack");
    }
    for (SceneObject* wish : Genie().Owner().Children()) wish->SetActive(false);
    Genie().PlayDoorEvent();
    Play("see \"一个愿望都没剩\"");
}

TEST_F(LampGenieTest, AffectionGoesToAStudentWhoIsOnTheList) {
    const float before = Student("墨枝").Affection();
    Make("Affection", "{targetNames: [路人, 墨枝]}", "我只能让墨枝更在意你一点");
    EXPECT_EQ(Student("墨枝").Affection(), before + 50);
    Tune(Wish("Affection"), "{targetNames: [路人]}");
    // With 路人 as the only name nobody on the list can be chosen, so the wish must not be offered.
    EXPECT_FALSE(Wish("Affection").PrepareForOffer());
}

TEST_F(LampGenieTest, TheForecastFixesTheInstructorsVisitUnlessHeIsAlreadyThere) {
    InteractableInstructor& instructor = *Night().Instructor();
    // Starts from the turn under way, so the later turn checked below can only come from the wish.
    instructor.scheduledTurn = Night().CurrentTurn();
    player.Allow("发现过期教官排期");
    Make("DangerArrival", "{}", "消息不会有错");
    EXPECT_GT(instructor.scheduledTurn, Night().CurrentTurn());
    EXPECT_EQ(player.CountInLog("教官会在 " + Night().GetTurnTimeText(instructor.scheduledTurn)), 1);

    // Now he has no schedule but stands at the door; the wish must say so and not plan a second
    // visit.
    instructor.scheduledTurn = InteractableInstructor::NoSchedule;
    TurnEventManager::Instance->DebugInjectCharacterToCurrentTurn(&instructor);
    Make("DangerArrival", "{}", "就在你的门外");
    EXPECT_FALSE(instructor.HasScheduledTurn());
}

TEST_F(LampGenieTest, TarvaneIsSparedForAWhileOrLostForGoodEvenFromOutsideTheRoom) {
    Make("TarvaneMystery", "{earlyAttractionChance: 0}", "23:00之前");
    EXPECT_FALSE(Wish("TarvaneMystery").PrepareForOffer());
    EXPECT_FALSE(Night().Sweeper()->IsActivated());

    // The wish was refused just above; after Initialize it can be offered again, for the other
    // outcome.
    Student("锚叔").Initialize();
    Make("TarvaneMystery", "{earlyAttractionChance: 1}", "它说不用等了");
    EXPECT_TRUE(Student("锚叔").isDead);
    EXPECT_TRUE(Night().Sweeper()->IsActivated());
}

TEST_F(LampGenieTest, MoneyComesOrAllOfItGoes) {
    Make("Money", "{rewardChance: 1}", "先给你199块");
    // The bag starts with 100, so 100 + 199 = 299; the second wish then takes the whole 299.
    EXPECT_EQ(Bag().Money(), 299);
    Make("Money", "{rewardChance: 0}", "恭喜，愿望实现");
    EXPECT_EQ(Bag().Money(), 0);
}

TEST_F(LampGenieTest, TheInstructorStaysGoneAndTheBackStaysBroadAfterALoad) {
    Make("NoInstructor", "{}", "来得更勤快");
    Make("StrongBody", "{}", "背阔肌");
    SaveAndLoad();
    // Night() and Wish() look their objects up again, which is needed because the load replaced
    // the night.
    EXPECT_TRUE(Night().Instructor()->IsGoneForeverByGenie());
    EXPECT_TRUE(Night().Sweeper()->IsFixedEveryTwoTurnsMode());
    EXPECT_FALSE(Wish("NoInstructor").PrepareForOffer());
    EXPECT_FALSE(Wish("DangerArrival").PrepareForOffer());
    EXPECT_EQ(Night().CaptureNightGameState().hideSystemData->myBehindSpotCapacity, 1);
}

TEST_F(LampGenieTest, TheSnackWishHasThreeOutcomesAndTakesOnlySnacks) {
    Bag().ClearAll();
    Give(SnowCake, 3);
    Give(SmallTea, 2);
    Make("Snack", "{lissopChance: 0, vupChance: 0}", "现在少了3个");
    // The three cakes went with the first wish, so no snack is left to take; the two teas must
    // survive both wishes.
    Make("Snack", "{}", "比我的神灯还干净");
    EXPECT_EQ(Bag().CountByAssetId(SmallTea), 2);

    Make("Snack", "{vupChance: 1}", "嘎嘣堡还剩一份");
    EXPECT_EQ(Bag().CountByAssetId(Burger), 1);

    const float chance = Student("咕噜").GetDrawProbability(1);
    Make("Snack", "{lissopChance: 1}", "更容易找到这扇门了");
    // Without this, a chance of 0 would pass the check below, as 4 * 0 is 0.
    EXPECT_GT(chance, 0);
    EXPECT_FLOAT_EQ(Student("咕噜").GetDrawProbability(1), 4 * chance);
}

}  // namespace
}  // namespace afterhours
