/*
 * Plays visiting students through doors, room talks, turns and saves in a test night, and reads
 * the results back from menus, the bag, draw probabilities and the log. AtTheDoor and InTheRoom
 * start an event with a Completion, pick labels in order and wait until the event reports its end.
 * Reload sends a student through capture, Initialize and restore, so what a test still finds
 * afterwards has come through the saved text. Tests that provoke a logged failure pass a part of
 * its text to player.Allow first.
 */
#include <set>

#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "game/cast/Dumbrel.h"
#include "game/cast/Fobbin.h"
#include "game/cast/Nippet.h"
#include "game/cast/Oskwin.h"
#include "game/cast/Pindle.h"
#include "game/cast/Strallow.h"
#include "game/cast/Yorrel.h"
#include "game/cast/pemberk/HallucinationController.h"
#include "game/cast/pemberk/Pemberk.h"
#include "game/missions/FieldMissionLoadout.h"
#include "game/night/effects/FieldAbilityModifierEffect.h"
#include "game/night/effects/InterceptEffect.h"
#include "game/students/StudentFixture.h"

namespace afterhours {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class GuestsTest : public StudentFixture {
protected:
    static constexpr int MysticFruit = 14;
    using Illusion = Pemberk::HallucinationType;

    // Gives the labels in menu order, leaving out options that are not available at this moment.
    // The root is copied first, so the loop does not depend on how long the object returned by
    // BuildRoomDialogue lives.
    static std::vector<std::string> Menu(InteractableStudent& student) {
        std::vector<std::string> labels;
        const RoomDialogueRoot root = *student.BuildRoomDialogue();
        for (const RoomDialogueOption& option : root.Options) {
            if (option.Available()) labels.push_back(option.Label);
        }
        return labels;
    }

    // One pick shows one line, so a hundred picks are pooled and the set drops repeats. A test
    // that finds a line absent knows only that it did not come up in these picks.
    static std::set<std::string> IdleLines(InteractableStudent& student) {
        std::set<std::string> lines;
        for (int pass = 0; pass < 100; ++pass) lines.insert(student.BuildRoomDialogue()->PickIdleLine());
        return lines;
    }

    // Saves the student and restores them into a fresh night, with a part of the text exchanged if one is given.
    static void Reload(InteractableStudent& student, std::string_view part = {}, std::string_view exchange = {}) {
        // With no part given, the search is for an empty text, which is found at position 0, and
        // the replacement changes nothing. A part that is not in the save fails the assertion,
        // because replacing at npos would throw. That ends only Reload; the calling test runs on.
        // Only the first occurrence is exchanged.
        std::string text = student.CaptureSaveState();
        ASSERT_THAT(text, HasSubstr(part));
        text.replace(text.find(part), part.size(), exchange);
        // Clears the live state between capture and restore. Without this, a value that never
        // reached the save would still be in place and the checks after a reload would prove
        // nothing.
        student.Initialize();
        student.RestoreSaveState(text);
    }

    // A whole talk; in the room, the last label is the way out.
    void AtTheDoor(InteractableStudent& student, std::initializer_list<std::string> labels) {
        const Completion ended;
        student.PlayDoorEvent(ended.Signal());
        Say(labels);
        // After the last label the event may finish by itself or may hold more text. The step
        // gives it time to finish, and the extra read is played only if it has not.
        player.Step(5);
        if (!ended.IsDone()) Play("read");
        player.Await("the end of the talk", [&] { return ended.IsDone(); });
    }

    // Has no closing read, unlike AtTheDoor: the list must end with a label that closes the talk,
    // or the wait is not met.
    void InTheRoom(InteractableStudent& student, std::initializer_list<std::string> labels) {
        const Completion ended;
        student.PlayRoomDialogue(ended.Signal());
        Say(labels);
        player.Await("the end of the talk", [&] { return ended.IsDone(); });
    }

    // Casts through Pemberk and not through the controller, so that each cast also passes his gift
    // count, which the gift tests need.
    void Conjure(Illusion type, int times) {
        for (int cast = 0; cast < times; ++cast) Cast<Pemberk>().ApplyHallucination(type);
    }
};

TEST_F(GuestsTest, IllusionsAddUpToALimitAndWearOffInRealTime) {
    const HallucinationController& controller = *HallucinationController::Instance;
    Conjure(Illusion::Psychedelic, 6);
    Conjure(Illusion::SpeedUp, 5);
    EXPECT_NEAR(controller.Distortion(), 1, 0.01f);
    EXPECT_EQ(Time::Scale(), 3);

    // Distortion loses 0.4 and the time scale 0.6 over 120. At an even pace, 300 more would carry
    // both past their resting values, so the exact 0 and 1 below also show that neither
    // overshoots.
    player.Step(120);
    EXPECT_NEAR(controller.Distortion(), 0.6f, 0.01f);
    EXPECT_NEAR(Time::Scale(), 2.4f, 0.01f);
    player.Step(300);
    EXPECT_EQ(controller.Distortion(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GuestsTest, AnIllusionCostsNothingOnceOverAndEndsWithTheNight) {
    // Builds a new frame on each call and counts its post passes, so a pass left over from an
    // earlier frame cannot be counted.
    const auto passes = [] {
        DrawList frame;
        BuildFrame(frame);
        return frame.GetContents().postPasses.size();
    };
    Conjure(Illusion::Psychedelic, 1);
    EXPECT_EQ(passes(), 1);
    // The pass is in the frame, yet the material found by name still reads 0: drawing must leave
    // the shared asset as it was.
    EXPECT_EQ(Assets::Find<Material>("psychedelic")->GetFloat("_DistortionStrength"), 0);
    player.Step(62);
    EXPECT_EQ(passes(), 0);

    Conjure(Illusion::SpeedUp, 4);
    // The time scale is global and would outlive the controller, so the controller has to put it
    // back when it goes. The step lets the destruction take effect.
    Destroy(&HallucinationController::Instance->Owner());
    player.Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GuestsTest, PemberkGivesTenGiftsATurn) {
    Conjure(Illusion::SpeedUp, 1);
    Conjure(Illusion::Psychedelic, 7);
    // The reload falls in the middle of the turn. If it reset the count, the four casts after it
    // would all pay and bring the bag past 10.
    Reload(Cast<Pemberk>());
    Conjure(Illusion::Psychedelic, 4);
    EXPECT_EQ(Bag().CountByAssetId(MysticFruit), 10);

    Plain("石叟").ProcessTurnEnd();
    // Reload asserts that the count is 0, which proves that the turn end cleared it. Taken as it
    // stands, -5 would let all eleven casts pay and make 21 fruits; 20 shows that the turn still
    // has ten gifts.
    Reload(Cast<Pemberk>(), R"("turnGiftCount":0)", R"("turnGiftCount":-5)");
    Conjure(Illusion::Psychedelic, 11);
    EXPECT_EQ(Bag().CountByAssetId(MysticFruit), 20);
}

TEST_F(GuestsTest, PemberkDoesNotCountAGiftThatTheBagRefuses) {
    player.Allow("背包");
    FillUpTo(30);
    Conjure(Illusion::Psychedelic, 1);
    // Counting a gift before the bag has taken it would use up one of the turn's ten for nothing.
    EXPECT_THAT(Cast<Pemberk>().CaptureSaveState(), HasSubstr(R"("turnGiftCount":0)"));
}

TEST_F(GuestsTest, WorshipStrengthensOskwinsSpellOnce) {
    Oskwin& oskwin = Cast<Oskwin>();
    // Fetches the effect anew on each call, so the check does not rely on the same effect object
    // surviving a reload.
    const auto bonus = [&] { return oskwin.ChaosEffect()->PermanentInterceptChanceBonus(); };
    oskwin.EnterRoom();
    EXPECT_EQ(Topics(oskwin, 60), 2);
    EXPECT_EQ(Topics(oskwin, 61), 3);
    InTheRoom(oskwin, {"不打扰神明"});
    EXPECT_EQ(bonus(), 0);

    InTheRoom(oskwin, {"我崇敬你!", "不打扰神明"});
    EXPECT_GT(player.CountInLog("(当前混乱之术概率 21"), 0);
    Reload(oskwin);
    EXPECT_FLOAT_EQ(bonus(), 0.1f);
    // Even at affection 100 the third topic stays closed, because the worship has been used and
    // the save remembers it.
    EXPECT_EQ(Topics(oskwin, 100), 2);

    // The bonus is wiped from the effect before the capture, yet it returns. The restore must
    // therefore derive it from Oskwin's own record of the worship and not from the effect's last
    // value.
    oskwin.ChaosEffect()->SetPermanentInterceptChanceBonus(0);
    Reload(oskwin);
    EXPECT_FLOAT_EQ(bonus(), 0.1f);
    oskwin.Initialize();
    EXPECT_EQ(bonus(), 0);
}

TEST_F(GuestsTest, DumbrelsQuestionsOpenLayerByLayer) {
    InteractableStudent& dumbrel = Plain("绒驮");
    InTheRoom(dumbrel, {"严肃性是指？", "静静思考"});
    Reload(dumbrel);
    // ElementsAre checks order and completeness: the question already asked is gone, and the
    // reload has not brought it back.
    EXPECT_THAT(Menu(dumbrel), ElementsAre("创作是指什么？", "娱乐性是指？"));

    InTheRoom(dumbrel, {"创作是指什么？", "娱乐性是指？", "如何去理解", "太抽象了", "类比", "再讲讲定义", "静静思考"});
    EXPECT_THAT(Menu(dumbrel), ElementsAre("为什么会这样？", "你是什么立场。"));
    InTheRoom(dumbrel, {"为什么会这样？", "那么我该怎么做？", "我哪一种都不喜欢", "静静思考"});

    // The index is set back to 0 while the other marks stay. The menu must not fall back to the
    // first questions, so the restore cannot go by the index alone. Questions asked at this stage
    // remain on offer, unlike those of the first menu.
    Reload(dumbrel, R"("currentTopicIndex":1)", R"("currentTopicIndex":0)");
    EXPECT_THAT(Menu(dumbrel), ElementsAre("为什么会这样？", "那么我该怎么做？", "你是什么立场。"));
    EXPECT_THAT(dumbrel.CaptureSaveState(), HasSubstr(R"("topic3_example":false,"topic3_analogy":true)"));
}

TEST_F(GuestsTest, DumbrelIsGoneAfterOneMishap) {
    for (auto mishap : {&Dumbrel::MarkFieldMissionFailed, &Dumbrel::MarkCaughtByInstructor}) {
        Dumbrel& dumbrel = Cast<Dumbrel>();
        // The first round leaves him gone for good, so the second mishap needs a new start. The
        // probability above 0 then shows that the later 0 comes from the mishap.
        dumbrel.Initialize();
        EXPECT_GT(dumbrel.GetDrawProbability(0), 0);
        (dumbrel.*mishap)();
        Reload(dumbrel);
        EXPECT_EQ(dumbrel.GetDrawProbability(0), 0);
        EXPECT_TRUE(dumbrel.BuildDoorDialogue(2).IsEmpty());
    }
}

TEST_F(GuestsTest, ADamagedDumbrelIsLoggedAndLeftAtTheStart) {
    const std::string report = "[Dumbrel] 存档恢复失败";
    player.Allow(report);
    // The text breaks off after a complete permanentlyGone flag. That flag must not be applied on
    // its own, so he can still be drawn.
    Cast<Dumbrel>().RestoreSaveState(R"({"permanentlyGone":true,"currentTop)");
    EXPECT_EQ(player.CountInLog(report), 1);
    EXPECT_GT(Cast<Dumbrel>().GetDrawProbability(0), 0);
}

TEST_F(GuestsTest, NippetPaysForFlatteryAtTheDoorOnce) {
    Nippet& nippet = Cast<Nippet>();
    // Returns what one visit pays. The money starts at 0, and he is sent out with no knocks
    // counted, so each visit is a first knock again. Initialize is not used, because the test
    // depends on what he remembers between visits.
    const auto earned = [&](std::initializer_list<std::string> labels) {
        Bag().SetMoney(0);
        nippet.Deactivate();
        nippet.SetKnockCount(0);
        AtTheDoor(nippet, labels);
        return Bag().Money();
    };
    EXPECT_EQ(earned({"为什么你是少爷", "挺气人", "躲债", "您请进", "好嘞。"}), 0);
    // Flattery followed by a quarrel pays nothing, and it must not use up the gift either, since
    // the next visit still pays 10.
    EXPECT_EQ(earned({"少爷好", "我还是老爷呢", "滚!"}), 0);
    EXPECT_EQ(earned({"少爷好", "您请进", "好嘞。"}), 10);
    Reload(nippet);
    EXPECT_EQ(earned({"少爷好", "您请进", "好嘞。"}), 0);
    // The money paid at the door leaves the room's tip topic open: the two gifts are recorded
    // apart.
    EXPECT_EQ(Topics(nippet, 50), 3);
}

TEST_F(GuestsTest, NippetTipsOnceByAffection) {
    Nippet& nippet = Cast<Nippet>();
    EXPECT_EQ(Topics(nippet, 49.9f), 2);
    // The rows sit on both sides of each step: 50 to 74.9 pays 20, 75 to 99.9 pays 50, and 100
    // pays 100. Initialize makes him ready to tip again for each row.
    for (const auto& [affection, yuan] : {std::pair{50.f, 20}, {74.9f, 20}, {75.f, 50}, {99.9f, 50}, {100.f, 100}}) {
        nippet.Initialize();
        nippet.EnterRoom();
        nippet.Stats()->SetAffection(affection);
        Bag().SetMoney(0);
        InTheRoom(nippet, {"赏点钱", "少爷阔气~", "少爷您歇着"});
        EXPECT_EQ(Bag().Money(), yuan) << affection;
    }
    Reload(nippet);
    EXPECT_EQ(Topics(nippet, 100), 2);
}

TEST_F(GuestsTest, NippetsOldSaveHasOneFlagForBothGifts) {
    Nippet& nippet = Cast<Nippet>();
    // Only the version is changed, so the single old flag is absent and counts as not given.
    Reload(nippet, R"({"saveVersion":2,"baseStateJson")", R"({"saveVersion":1,"baseStateJson")");
    EXPECT_EQ(Topics(nippet, 100), 3);

    // With the old flag set, both gifts count as spent: the topic closes and the door money is
    // refused.
    nippet.RestoreSaveState(R"({"saveVersion":1,"baseStateJson":"{}","hasGivenMoneyThisGame":true})");
    EXPECT_EQ(Topics(nippet, 100), 2);
    EXPECT_FALSE(nippet.GiveDoorMoneyOnce(10));
}

TEST_F(GuestsTest, WhatFobbinCarriesGivesHimAway) {
    Fobbin& fobbin = Cast<Fobbin>();
    With<FieldAbilityModifierEffect>(fobbin).abilityBonus = -2;
    fobbin.Initialize();
    FieldMissionLoadout loadout(&fobbin);
    EXPECT_TRUE(fobbin.HasGuaranteedReturn(loadout));

    int slot = 0;
    // Each flashlight takes 2 from the ability: 5, 3, 1, and then 0 where the sum would be -1. One
    // item is already enough to end the guaranteed return.
    for (const int ability : {5, 3, 1, 0}) {
        EXPECT_EQ(fobbin.GetEffectiveFieldAbility(loadout), ability);
        loadout.Place(slot++, &AddStack(Flashlight));
        EXPECT_FALSE(fobbin.HasGuaranteedReturn(loadout));
    }
}

TEST_F(GuestsTest, FobbinFadesOutFromWhereHisFadeInHadGot) {
    Fobbin& fobbin = Cast<Fobbin>();
    fobbin.SetKnockCount(1);
    fobbin.PlayDoorEvent();
    EXPECT_EQ(fobbin.CurrentDisplayInstance(), nullptr);
    Reader reader;
    // Stretches the fade to 20, so that tapping on after a wait of 2 catches him while he is still
    // partly transparent.
    Fields::Of(fobbin).Read(Value::ParseJson(R"({"fadeDuration":20})"), reader);
    Say({"怎么没人？", "行吧"});
    const Ref<CanvasGroup> group = fobbin.CurrentDisplayInstance()->Get<CanvasGroup>();
    Play("wait 2\ntap @Continue");
    const float reached = group->alpha;
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 0.9f);

    player.Wait(5);
    // A fade that first jumped to 1 would, at an even pace, still be near 0.75 after 5 of its 20,
    // far above an early value such as 0.1.
    EXPECT_LT(group->alpha, reached);
    EXPECT_FALSE(fobbin.IsActive());
    player.Await("his entry", [&] { return fobbin.IsActive(); });
}

TEST_F(GuestsTest, FobbinRepeatsHisLastStoryAndKnowsHisDouble) {
    InteractableStudent& fobbin = Plain("酪桐");
    const auto told = [&](const std::string& start) { return player.CountInLog("开始对话 — 内容：" + start); };
    // Four rounds meet three stories, so the last one is told twice, as the counts 1, 1, 2 below
    // show. The study trip is a separate branch and does not move this sequence.
    for (int story = 0; story < 4; ++story) InTheRoom(fobbin, {"聊聊天", "学校的生活", "静静隐身"});
    InTheRoom(fobbin, {"聊聊天", "聊一聊研学", "静静隐身"});
    EXPECT_THAT((std::array{told("一说要上高三"), told("别看大伙儿"), told("我挺喜欢体育课"), told("研学自己做")}),
                ElementsAre(1, 1, 2, 1));

    EXPECT_EQ(Topics(fobbin, 0), 2);
    Plain("岚舟");
    EXPECT_EQ(Topics(fobbin, 0), 3);
}

TEST_F(GuestsTest, PindleKnocksLateAndOnceButComesBackFromAFailedMission) {
    Pindle& pindle = Cast<Pindle>();
    GoToTurn(11);
    EXPECT_EQ(pindle.GetDrawProbability(0), 0);
    GoToTurn(12);
    EXPECT_GT(pindle.GetDrawProbability(0), 0);
    pindle.SetKnockCount(1);
    EXPECT_EQ(pindle.GetDrawProbability(0), 0);
    pindle.MarkFieldMissionFailed();
    EXPECT_GT(pindle.GetDrawProbability(0), 0);

    SetNeeds(pindle, 3, 3);
    pindle.EnterRoom();
    // Entering brings the grass but does not refill his needs: hunger stays at the 3 set before.
    EXPECT_EQ(Bag().CountByAssetId(Grass), 20);
    EXPECT_EQ(pindle.Stats()->Hunger(), 3);
}

TEST_F(GuestsTest, PindleLeavesForGoodWhenRefusedMockedOrCaught) {
    Pindle& pindle = Cast<Pindle>();
    const Callback slights[] = {
        [&] {
            AtTheDoor(pindle, {"怎么会讲话", "拒绝进入"});
        },
        [&] { AtTheDoor(pindle, {"帮我驮行李"}); },
        [&] { pindle.MarkCaughtByInstructor(); },
    };
    for (const Callback& slight : slights) {
        pindle.Initialize();
        slight();
        // The reload makes sure that his leaving is stored and does not live only in the running
        // object.
        Reload(pindle);
        EXPECT_TRUE(pindle.isDead);
        EXPECT_THAT(pindle.CaptureSaveState(), HasSubstr(R"("permanentlyGone":true)"));
    }
}

TEST_F(GuestsTest, PindlesHomeOpensAThirdTopic) {
    InteractableStudent& pindle = Plain("驹驹");
    EXPECT_EQ(Topics(pindle, 0), 2);
    InTheRoom(pindle, {"你来自哪里？", "自己待着"});
    Reload(pindle);
    EXPECT_EQ(Topics(pindle, 0), 3);
}

TEST_F(GuestsTest, YorrelAnswersToCatEarsOldFriendsAndAffection) {
    InteractableStudent& yorrel = Plain("岩猞");
    const int plain = yorrel.GetEffectiveFieldAbility();
    // The second pair adds nothing: the ability is plain + 2 both times. The loadout is empty, so
    // the ears work from the bag.
    for (int pair = 0; pair < 2; ++pair) {
        Bag().Give(Assets::FindTemplate("items/猫耳")->Get<ItemBase>());
        EXPECT_EQ(yorrel.GetEffectiveFieldAbility(FieldMissionLoadout(&yorrel)), plain + 2);
    }

    EXPECT_THAT(IdleLines(yorrel), Not(Contains(HasSubstr("熟悉的气息"))));
    Plain("咕噜");
    EXPECT_THAT(IdleLines(yorrel), Contains(HasSubstr("熟悉的气息")));
    EXPECT_EQ(Topics(yorrel, 79.9f), 2);
    EXPECT_EQ(Topics(yorrel, 80), 3);
}

TEST_F(GuestsTest, StrallowMocksASparseRoomAndConfidesInAFriend) {
    InteractableStudent& strallow = Plain("葛浆客");
    // With these three he is one of four and finds the room empty; the fifth student below ends
    // that remark.
    for (const char* name : {"墨枝", "楚侯", "石叟"}) Plain(name);
    EXPECT_THAT(IdleLines(strallow), Contains(HasSubstr("太空了")));
    Plain("渺渺");
    EXPECT_THAT(IdleLines(strallow), Not(Contains(HasSubstr("太空了"))));

    // The refusing row must come first. The log keeps its lines, so after a confession the count
    // would stay above 0. At 60.5 he still refuses, so the value is not rounded up to 61.
    for (const auto& [affection, confides] : {std::pair{60.5f, false}, {61.f, true}}) {
        strallow.Stats()->SetAffection(affection);
        InTheRoom(strallow, {"恋爱经历", "快具体讲讲。", "随他装去"});
        EXPECT_EQ(player.CountInLog("等屋里人多了") > 0, confides);
    }
}

}  // namespace
}  // namespace afterhours
