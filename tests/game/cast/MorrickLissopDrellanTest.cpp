/*
 * Tests three students whose visits depend on earlier refusals, bribes, food or tea, within a
 * night that also has an instructor and hiding places. The tests steer doors and talks with short
 * scripts and compare the bag, the instructor's schedule and the draw probability before and
 * after. Saves are checked by capturing, calling Initialize and restoring, so the remembered state
 * has to come from the text.
 */
#include "game/cast/Drellan.h"
#include "game/cast/Lissop.h"
#include "game/cast/Morrick.h"
#include "game/items/CharacterStats.h"
#include "game/threats/ThreatTest.h"
#include "game/threats/hiding/HideSystemManager.h"
#include "game/threats/instructor/InteractableInstructor.h"

namespace afterhours {
namespace {

using testing::HasSubstr;

class MorrickTest : public ThreatTest {
protected:
    static Morrick& Him() { return *Night().FindRegisteredStudent<Morrick>(); }
};

TEST_F(MorrickTest, OnlyALaterRefusalBringsTheInstructor) {
    OpenDoorTo(Him());
    Play("read\ntap \"房间里没人\"\nread\ntap \"拒绝进入\"\nread");
    AwaitDoor();
    // The first refusal has no consequence; the same answer at his next visit sets the
    // instructor's turn, which the message below reports as 20:15.
    EXPECT_FALSE(Night().Instructor()->HasScheduledTurn());

    OpenDoorTo(Him());
    Play("read\ntap \"拒绝进入\"\nread");
    AwaitDoor();
    EXPECT_EQ(Morrick::GetNextInstructorInfo(true), "教官大概 20:15 会来，消息无误。");
    AdvanceTo(2);
    EXPECT_THAT(Morrick::GetNextInstructorInfo(false), HasSubstr("他就在门外"));
    Night().Instructor()->DisappearForeverByGenie();
    EXPECT_EQ(Morrick::GetNextInstructorInfo(true), "今晚教官应该不会再来了。");
}

TEST_F(MorrickTest, ABribeProtectsOneRoommateAndIsSaved) {
    Seat({"领桨", "墨枝", "楚侯"});
    Him().Stats()->SetAffection(50);
    const int noodles = Bag().CountByItemName("泡面");
    Him().PlayRoomDialogue();
    // The choice of roommate is put off after the noodles are paid. The menu then offers to go on
    // choosing in place of the bribe, so he cannot be paid twice.
    Play("read\ntap \"贿赂\"\nread\nsee not \"给他 雪饼\"\ntap \"给他 泡面\"\nread\ntap \"再等等看\"");
    EXPECT_EQ(Bag().CountByItemName("泡面"), noodles - 1);
    Play("read\nsee not \"贿赂\"\ntap \"继续选择室友\"\nread\ntap \"换一批\"\nread\ntap \"换一批\"\nread");
    Play("tap \"选择 墨枝\"\nsee \"墨枝 今晚会很安全\"\nread\ntap \"不打扰\"\nwait 1");

    const std::string saved = Him().CaptureSaveState();
    Him().Initialize();
    // Protection has to be gone after Initialize, or finding it again after the restore would
    // prove nothing.
    EXPECT_FALSE(HideSystemManager::IsSearchExemptRoommate(&Student("墨枝"), &Him()));
    Him().RestoreSaveState(saved);
    EXPECT_TRUE(HideSystemManager::IsSearchExemptRoommate(&Student("墨枝"), &Him()));
    EXPECT_FALSE(HideSystemManager::IsSearchExemptRoommate(&Student("楚侯"), &Him()));
}

using LissopTest = ThreatTest;

TEST_F(LissopTest, HeComesBackOnlyForEnoughFood) {
    Lissop& lissop = *Night().FindRegisteredStudent<Lissop>();
    Bag().ClearAll();
    Stock("奶糖", 5);
    EXPECT_GT(lissop.GetDrawProbability(0), 0);
    lissop.SetKnockCount(1);
    EXPECT_EQ(lissop.GetDrawProbability(0), 0);

    // Five candies do not bring him back after a knock, but the sixth does. Even with a multiplier
    // of 100 the result stays at 1, within the range of a probability.
    Stock("奶糖", 1);
    lissop.SetGenieDrawMult(100);
    const std::string saved = lissop.CaptureSaveState();
    lissop.Initialize();
    lissop.RestoreSaveState(saved);
    EXPECT_EQ(lissop.GetDrawProbability(0), 1);

    lissop.EnterRoom();
    EXPECT_EQ(lissop.PreferredSnackAssetId(), Kind("奶糖").assetId);
    // Once he is in the room he cannot be drawn, however much food there is.
    EXPECT_EQ(lissop.GetDrawProbability(0), 0);
}

using DrellanTest = ThreatTest;

TEST_F(DrellanTest, HeSwapsTwoSmallTeasUnlessTheBagIsFull) {
    Seat({"岚舟"});
    Stock("小冰红茶", 3);
    const int smallTeas = Bag().CountByItemName("小冰红茶");
    while (!Bag().IsFull()) Stock("行李箱", 1);
    Student("岚舟").PlayRoomDialogue();
    Play("allow \"大冰红茶加入背包失败\"\nallow \"背包已满\"\nread\ntap \"交换大冰红茶\"\nsee \"your bag is full\"");
    // The refused swap must leave the small teas untouched, so room is checked, or the teas
    // returned, before the deal counts.
    EXPECT_EQ(Bag().CountByItemName("小冰红茶"), smallTeas);

    // Frees one slot while the talk is still open, so the same topic can be tried again. Two small
    // teas then become one large one.
    Bag().ConsumeByItemName("行李箱", 1);
    Play("read\ntap \"交换大冰红茶\"\nsee \"Deal!\"");
    EXPECT_EQ(Bag().CountByItemName("小冰红茶"), smallTeas - 2);
    EXPECT_EQ(Bag().CountByItemName("大冰红茶"), 1);
}

TEST_F(DrellanTest, HisTeaCountIsSavedBesideTheBaseText) {
    Drellan& drellan = *Night().FindRegisteredStudent<Drellan>();
    drellan.OnItemApplied(Kind("大冰红茶"));
    const std::string saved = drellan.CaptureSaveState();
    EXPECT_THAT(saved, testing::StartsWith("{\"baseJson\":"));
    drellan.Initialize();
    drellan.RestoreSaveState(saved);
    EXPECT_EQ(drellan.IcedTeaFeedCount(), 1);
}

}  // namespace
}  // namespace afterhours
