/*
 * Tests the students who share the room, mostly through the topics they open, the knocks they
 * cause and the saves they survive. Talks and door events are played with scripts or with Say, and
 * the turn is moved on with GoToTurn where an effect needs time. Thresholds are probed on both
 * sides. The tests for saves use edited or damaged text as well as text captured from a student.
 */
#include "engine/core/Strings.h"
#include "game/cast/Hulmet.h"
#include "game/cast/Ombrel.h"
#include "game/cast/Quenby.h"
#include "game/cast/Tarvane.h"
#include "game/students/StudentFixture.h"
#include "game/threats/hiding/HideSystemManager.h"
#include "game/threats/hiding/HidingSpot.h"

namespace afterhours {
namespace {

using testing::HasSubstr;

class RoommatesTest : public StudentFixture {
protected:
    static constexpr int PremiumBanana = 10;
};

// Most pairs stand close to the step: Quenby's second topic opens at 60 and Ombrel's at 51, and a
// tenth less leaves it closed.
TEST_F(RoommatesTest, TopicsOpenWithAffection) {
    EXPECT_EQ(Topics(Cast<Quenby>(), 59.9f), 1);
    EXPECT_EQ(Topics(Cast<Quenby>(), 60), 2);
    EXPECT_EQ(Topics(Cast<Quenby>(), 100), 3);
    EXPECT_EQ(Topics(Cast<Ombrel>(), 50.9f), 1);
    EXPECT_EQ(Topics(Cast<Ombrel>(), 51), 2);
    EXPECT_EQ(Topics(Cast<Hulmet>(), 10), 2);
    EXPECT_EQ(Topics(Cast<Hulmet>(), 15), 3);
}

TEST_F(RoommatesTest, QuenbyFollowsTheBellAndLikesOldFriends) {
    const float plain = Cast<Quenby>().GetDrawProbability(0);
    Bag().Give(Assets::FindTemplate("items/铃铛项圈")->Get<ItemBase>());
    EXPECT_FLOAT_EQ(Cast<Quenby>().GetDrawProbability(0), plain * 1.5f);

    InteractableStudent& quenby = Plain("墨枝");
    // A turn with him alone adds nothing. With 楚侯 present the same call adds 1, so the gain comes
    // from the company.
    quenby.ProcessTurnEnd();
    EXPECT_EQ(quenby.Affection(), 0);
    Plain("楚侯");
    quenby.ProcessTurnEnd();
    EXPECT_EQ(quenby.Affection(), 1);
}

TEST_F(RoommatesTest, OmbrelSpringsUpAtHisFirstKnockAndShrugsOffACapture) {
    Ombrel& ombrel = Cast<Ombrel>();
    ombrel.PlayDoorEvent();
    Play(
        "see \"(敲门声)\"\nsee not @TalkPicture\nread\nsee @TalkPicture\ntap "
        "\"抱歉,还不行\"\nread");
    ombrel.MarkCaughtByInstructor();
    // Needs are set to 4 after the capture. They are still 4 once he is in, so entering does not
    // refill them, and the log still treats it as his first entry.
    SetNeeds(ombrel, 4, 4);
    ombrel.PlayDoorEvent();
    Play("read\ntap \"是我没保护好兄弟\"\nread\nsee log \"进入房间 | 首次进门\"");
    EXPECT_TRUE(ombrel.IsActive());
    EXPECT_EQ(ombrel.Stats()->Hunger(), 4);
}

TEST_F(RoommatesTest, HulmetShowsHisPhoneAndCallsTwiceANightWithAPause) {
    Hulmet& hulmet = Cast<Hulmet>();
    hulmet.PlayDoorEvent();
    Play(
        "read\ntap \"好，进来吧\"\nread\nsee @TalkPicture/Phone\ntap "
        "\"校长也能叫来吗\"\nread\nwait 1");
    hulmet.Stats()->SetAffection(15);
    hulmet.PlayRoomDialogue();
    Say({"能帮我叫几个人来玩吗？", "帮我叫几个大明星", "（先不聊了）"});
    // The call made in the talk is due on turn 2: asking for turn 1 does not use it up, and asking
    // twice for turn 2 finds it only once.
    EXPECT_FALSE(hulmet.TryConsumeForcedStudentKnock(1));
    EXPECT_TRUE(hulmet.TryConsumeForcedStudentKnock(2));
    EXPECT_FALSE(hulmet.TryConsumeForcedStudentKnock(2));

    hulmet.LeaveRoom();
    GoToTurn(5);
    EXPECT_FALSE(hulmet.CanCallStudent());
    GoToTurn(6);
    hulmet.GuaranteeNextTurnKnock();
    EXPECT_TRUE(hulmet.TryConsumeForcedStudentKnock(7));
    // Calls in turns 1 and 6 knock in turns 2 and 7. Turn 11 is as far from 6 as 6 is from 1, so
    // the pause is over and the limit of two is what refuses.
    GoToTurn(11);
    EXPECT_FALSE(hulmet.CanCallStudent());
}

TEST_F(RoommatesTest, ACharactersOwnRecordSurvivesWhatItCan) {
    Hulmet& hulmet = Cast<Hulmet>();
    player.Allow("[Hulmet] 存档恢复失败");
    struct Case {
        const char* text;
        float affection;
        int nextCall;
    };
    // A negative count becomes 0 while the turn 8 beside it is kept. A bare base record without
    // its wrapper still gives affection 7. A turn of the wrong type loses only his own part, but a
    // broken base text also discards the 8.
    const Case cases[] = {
        {R"({"baseSaveData":"{\"affection\":7}","callStudentUseCount":-3,"nextCallStudentTurn":8})", 7, 8},
        {R"({"affection":7})", 7, 0},
        {R"({"baseSaveData":"{\"affection\":7}","nextCallStudentTurn":"soon"})", 7, 0},
        {R"({"baseSaveData":"{oops","nextCallStudentTurn":8})", 0, 0},
        {"{oops", 0, 0},
        {"", 0, 0},
    };
    for (const Case& each : cases) {
        hulmet.Initialize();
        // Sets affection to 0 by hand, so a 7 afterwards can only come from the text.
        hulmet.Stats()->SetAffection(0);
        hulmet.RestoreSaveState(each.text);
        EXPECT_EQ(hulmet.Affection(), each.affection) << each.text;
        EXPECT_THAT(hulmet.CaptureSaveState(),
                    HasSubstr(Format(R"("callStudentUseCount":0,"nextCallStudentTurn":{0},)", each.nextCall)));
    }
    EXPECT_EQ(player.CountInLog("[Hulmet] 存档恢复失败"), 3);
}

TEST_F(RoommatesTest, TarvaneTurnsSnacksIntoRoomAndMuscle) {
    InteractableStudent& tarvane = Plain("锚叔");
    Plain("墨枝");
    Plain("铁罐");
    Plain("楚侯").fieldAbility = 14;
    AddStack(MilkCandy);
    AddStack(MilkCandy);
    tarvane.PlayRoomDialogue();
    // The first candy is eaten. The next exercise refuses the one that is left and asks for a
    // snack that restores more, so the bag keeps 1.
    Say({"你有什么爱好？", "？", "Yes！！！", "给他 奶糖", "俺变得更强壮了", "我要锻炼！！！"});
    Say({"没有合适的零食（需要一份至少恢复 2 点", "离开"});
    EXPECT_EQ(Bag().CountByAssetId(MilkCandy), 1);
    EXPECT_EQ(HideSystemManager::Instance->ShowMyBehindSpot()->capacity, 1);

    AddStack(PremiumBanana);
    tarvane.PlayRoomDialogue();
    Say({"你要和其他同学一起锻炼嘛~", "换一批", "换一批", "选择 楚侯", "给他 高级香蕉", "大家都变强了",
         "你要和其他同学一起锻炼嘛~"});
    // A trained student drops out of the list while 铁罐 stays on it, so nobody is trained twice.
    Play("read\nsee \"选择 铁罐\"\nsee not \"选择 楚侯\"");
    EXPECT_EQ(Cast<Ombrel>().fieldAbility, 15);

    const std::string saved = tarvane.CaptureSaveState();
    EXPECT_THAT(
        saved,
        HasSubstr(
            R"("workoutUnlocked":true,"workoutCount":1,"badmintonUsed":false,"trainedStudentGuids":["student-ombrel"])"));
    tarvane.Initialize();
    tarvane.RestoreSaveState(saved);
    // Comparing the whole text catches a field that is written but not read back.
    EXPECT_EQ(tarvane.CaptureSaveState(), saved);
}

TEST_F(RoommatesTest, TarvaneIsDrawnAwayOnHisTurnWhichTheLampCanOnlyPutOff) {
    Tarvane& tarvane = Cast<Tarvane>();
    Plain("锚叔");
    player.Allow("[Tarvane]");
    EXPECT_TRUE(tarvane.CanOfferGenieMysteryWish(22, 30));
    // Three hours are refused and leave the offer open; midnight is accepted, and after that the
    // wish is no longer offered.
    for (const int hour : {3, 20, 22}) EXPECT_FALSE(tarvane.DelayMysteryAttractionUntil(hour, 0)) << hour;
    EXPECT_TRUE(tarvane.DelayMysteryAttractionUntil(0, 0));
    EXPECT_FALSE(tarvane.CanOfferGenieMysteryWish(22, 30));

    // He is still there on turn 16, and turn 17 takes him even though the delay was granted.
    GoToTurn(16);
    EXPECT_TRUE(tarvane.IsActive());
    GoToTurn(17);
    EXPECT_FALSE(tarvane.IsActive());
    EXPECT_TRUE(tarvane.isDead);
}

TEST_F(RoommatesTest, TarvaneNeverReturnsFromAFailureACaptureOrABackfire) {
    Tarvane& tarvane = Cast<Tarvane>();
    for (const auto mishap : {&Tarvane::MarkFieldMissionFailed, &Tarvane::MarkCaughtByInstructor}) {
        tarvane.Initialize();
        EXPECT_GT(tarvane.GetDrawProbability(0), 0);
        (tarvane.*mishap)();
        EXPECT_EQ(tarvane.GetDrawProbability(0), 0);
    }
    // One line for each mishap: both go through the same early change.
    EXPECT_EQ(player.CountInLog("提前转为灰锚"), 2);

    tarvane.Initialize();
    tarvane.SetMissionState(StudentMissionState::OnMission);
    // Sets off the attraction while he is on a mission. The mission then succeeds, but EnterRoom
    // must still not bring him back.
    EXPECT_TRUE(tarvane.TriggerGenieEarlyAttraction());
    tarvane.MarkFieldMissionSucceeded();
    tarvane.EnterRoom();
    EXPECT_FALSE(tarvane.IsActive());
}

}  // namespace

}  // namespace afterhours
