/*
 * Checks two students who deal in food through the player's bag: one takes two units of a food or
 * is driven away by clicks, the other brings presents and helps out when supplies are low. The
 * tests stock or empty the bag first, since offers, labels and the chance of a knock depend on
 * what it holds. Visits and talks are played through the dialogue, while clicks and turn ends are
 * called directly.
 */
#include <set>

#include "game/cast/Cradwen.h"
#include "game/cast/Gluvane.h"
#include "game/night/effects/DecayRateModifierEffect.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/progress/NewAchievementManager.h"
#include "game/students/StudentFixture.h"

namespace afterhours {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GiveAndTakeTest : public StudentFixture {
protected:
    static void Stock(const std::string& name, int units) {
        Bag().Give(Assets::FindTemplate("items/" + name)->Get<ItemBase>(), units);
    }

    static int Held(std::string_view name) { return Bag().CountByItemName(name); }

    void Answer(InteractableStudent& student, const std::string& label) {
        const Completion ended;
        student.PlayDoorEvent(ended.Signal());
        Play("read\ntap \"" + label + "\"\nread");
        player.Await("the visit to end", [&] { return ended.IsDone(); });
    }

    // Whether 蜜昀 offers his help for an empty bag, and for a nearly empty one.
    static std::vector<bool> Aids() {
        // Found by position, first and last, so a topic added at either end would shift what is
        // tested.
        const auto topics = Cast<Cradwen>().BuildRoomDialogue()->Options;
        return {topics.front().Available(), topics.back().Available()};
    }

    void Ask(const std::string& topic) {
        Cast<Cradwen>().PlayRoomDialogue();
        Play("read\ntap \"" + topic + "\"\nread\nbot leave-talk\nwait 1");
    }

    static void Reload(InteractableStudent& student) {
        const std::string saved = student.CaptureSaveState();
        // Initialized first, so that only what the save carries survives.
        student.Initialize();
        student.RestoreSaveState(saved);
    }
};

TEST_F(GiveAndTakeTest, GluvaneKnocksOnlyForTwoUnitsOfOneFood) {
    Gluvane& pest = Cast<Gluvane>();
    Stock("矿泉水", 5);
    Stock("雪饼", 1);
    Stock("泡面", 1);
    EXPECT_EQ(pest.GetDrawProbability(0), 0);
    // Five drinks and two single foods gave no chance; a second unit of the same food does.
    Stock("泡面", 1);
    EXPECT_FLOAT_EQ(pest.GetDrawProbability(3), 0.1f);
    pest.EnterRoom();
    EXPECT_EQ(pest.GetDrawProbability(0), 0);
}

TEST_F(GiveAndTakeTest, GluvanePaysOnlyForFoodThatHeGets) {
    Gluvane& pest = Cast<Gluvane>();
    Stock("雪饼", 2);
    Stock("香蕉", 3);
    ASSERT_GT(pest.GetDrawProbability(0), 0);
    // The chance above was worked out with two 雪饼. With one gone, the offer must move on to the
    // three 香蕉, of which one is left.
    Bag().ConsumeByItemName("雪饼", 1);
    Answer(pest, "给他（失去2个香蕉）");
    EXPECT_EQ(Held("香蕉"), 1);
    EXPECT_EQ(player.CountInLog("[Gluvane] 给予奖励"), 1);
    EXPECT_FALSE(pest.IsActive());

    Bag().ClearAll();
    // With an empty bag the label names no particular food; he gets nothing and leaves all the
    // same.
    Answer(pest, "给他（失去2个食物）");
    EXPECT_EQ(Bag().ItemCount(), 0);
    EXPECT_FALSE(pest.IsActive());
}

TEST_F(GiveAndTakeTest, GluvaneTakesOneHitATurnAndASaveKeepsTheTally) {
    Gluvane& pest = Cast<Gluvane>();
    const SceneObject& figure = pest.Visual()->Owner();
    Answer(pest, "不给");
    pest.OnClick();
    pest.OnClick();
    Reload(pest);
    // Three clicks in one turn, the last after a reload, count as a single hit.
    pest.OnClick();
    EXPECT_THAT(pest.CaptureSaveState(),
                HasSubstr(R"("currentHitCount":1,"hasBeenHitThisTurn":true,"hasBeenDrivenAway":false)"));
    EXPECT_TRUE(figure.FindChild("Dizzy")->IsActiveSelf());

    std::set<SceneObject*> places;
    // The end of a turn lets him be hit again, and the fifth hit drives him away.
    for (int hit = 2; hit <= 5; ++hit) {
        ASSERT_TRUE(pest.IsActive());
        pest.ProcessTurnEnd();
        EXPECT_FALSE(figure.FindChild("Dizzy")->IsActiveSelf());
        places.insert(figure.Parent());
        pest.OnClick();
    }
    EXPECT_GT(places.size(), 1);
    EXPECT_FALSE(pest.IsActive());
    EXPECT_TRUE(NewAchievementExternalAPI::IsUnlocked(static_cast<int>(NewAchievementId::DriveAwayGluvane)));

    pest.EnterRoom();
    EXPECT_THAT(pest.CaptureSaveState(),
                HasSubstr(R"("currentHitCount":0,"hasBeenHitThisTurn":false,"hasBeenDrivenAway":false)"));
}

TEST_F(GiveAndTakeTest, CradwenBringsPresentsEvenWhenTurnedAway) {
    Answer(Cast<Cradwen>(), "不了谢谢。");
    EXPECT_EQ(Held("奶糖"), 3);
    Answer(Cast<Cradwen>(), "请他进来");
    EXPECT_EQ(Held("甜牛奶"), 1);
    EXPECT_TRUE(Cast<Cradwen>().IsActive());
}

TEST_F(GiveAndTakeTest, CradwensAidsRunOutAndStaySpentAfterALoad) {
    Plain("蜜昀");
    // The bag is emptied between uses, as the first aid is offered only for an empty one.
    for (int use = 0; use < 3; ++use, Bag().ClearAll()) {
        Ask("我一点吃的喝的都没了");
        EXPECT_THAT((std::vector{Held("雪饼"), Held("矿泉水")}), ElementsAre(1, 1));
        EXPECT_THAT(Aids(), ElementsAre(false, true));
    }
    // Two uses bring 6 of each and spend the second aid, as the empty bag after the reload shows.
    for (int use = 0; use < 2; ++use) Ask("国库空虚");
    EXPECT_THAT((std::vector{Held("雪饼"), Held("矿泉水")}), ElementsAre(6, 6));

    Bag().ClearAll();
    Reload(Cast<Cradwen>());
    EXPECT_THAT(Aids(), ElementsAre(false, false));
}

TEST_F(GiveAndTakeTest, CradwenRationsOnlyWhileFoodAndDrinkAreBothLow) {
    InteractableStudent& cradwen = Plain("蜜昀");
    const auto& rationing = *cradwen.Get<DecayRateModifierEffect>();
    Stock("雪饼", 4);
    cradwen.ProcessTurnEnd();
    EXPECT_TRUE(rationing.effectEnabled);
    // Five units of food end the rationing though there is still no drink, since both must be low.
    Stock("雪饼", 1);
    cradwen.ProcessTurnEnd();
    EXPECT_FALSE(rationing.effectEnabled);
    EXPECT_THAT(Aids(), ElementsAre(false, false));
}

TEST_F(GiveAndTakeTest, CradwenRemarksOnACrowdFromSixStudents) {
    const auto idleLines = [] {
        std::set<std::string> lines;
        for (int pass = 0; pass < 30; ++pass) lines.insert(Cast<Cradwen>().BuildRoomDialogue()->PickIdleLine());
        return lines.size();
    };
    for (const char* name : {"蜜昀", "墨枝", "楚侯", "锚叔", "铁罐"}) Plain(name);
    // Five students are no crowd yet; the sixth adds a second line for the 30 draws to find.
    EXPECT_EQ(idleLines(), 1);
    Plain("领桨");
    EXPECT_EQ(idleLines(), 2);
}

}  // namespace
}  // namespace afterhours
