/*
 * Checks what student effects do to the answers a student gives, to needs, boredom, affection and
 * departures, and to the events of a night. Tests attach effects to one or two students in an
 * otherwise empty room, set the chances to 0 or 1 so that luck plays no part, and then end a turn,
 * publish an event or move a student. The outcome is read from the student, the changed event or
 * the log. Several tests build on the state left by their earlier steps, so the order of those
 * steps matters.
 */
#include "game/items/ResourcePool.h"
#include "game/night/GameEventBus.h"
#include "game/night/effects/BoredEffect.h"
#include "game/night/effects/BoredRateModifierEffect.h"
#include "game/night/effects/BoredomCureEffect.h"
#include "game/night/effects/CapabilityEffect.h"
#include "game/night/effects/DecayRateModifierEffect.h"
#include "game/night/effects/DynamicFieldAbilityEffect.h"
#include "game/night/effects/FatigueEffect.h"
#include "game/night/effects/FieldAbilityModifierEffect.h"
#include "game/night/effects/FieldDurationModifierEffect.h"
#include "game/night/effects/FieldItemCapacityEffect.h"
#include "game/night/effects/FieldMissionFailureGiftEffect.h"
#include "game/night/effects/FieldReturnGuaranteeEffect.h"
#include "game/night/effects/HallucinationEffect.h"
#include "game/night/effects/HelicopterHidingEffect.h"
#include "game/night/effects/HidingCostEffect.h"
#include "game/night/effects/InterceptEffect.h"
#include "game/night/effects/LeaveCompanionEffect.h"
#include "game/night/effects/NoFieldMissionEffect.h"
#include "game/night/effects/SpecificItemLootModifierEffect.h"
#include "game/night/effects/StudentEffect_AddAffectionPerTurn.h"
#include "game/night/effects/StudentEffect_AffectionPerTurnByName.h"
#include "game/night/effects/SurvivalDecayEffect.h"
#include "game/night/effects/TagEffect.h"
#include "game/night/effects/WeightModifierEffect.h"
#include "game/night/students/DraggableStudent.h"
#include "game/students/StudentFixture.h"
#include "game/threats/hiding/HideSystemManager.h"
#include "game/threats/hiding/HidingSpot.h"

namespace afterhours {
namespace {

// Both students enter with their own effects switched off, so what a test measures comes from the
// effects it attaches through With.
class EffectsTest : public StudentFixture {
protected:
    void SetUp() override {
        StudentFixture::SetUp();
        anchor = &Plain("锚叔");
        brother = &Plain("楚侯");
    }

    static SurvivalDecayEffect& WithSteadyDecay(InteractableStudent& student) {
        auto& decay = With<SurvivalDecayEffect>(student);
        // A certain chance and equal bounds make each need fall by exactly 1 per turn, before any
        // rate modifier.
        decay.decayChance = decay.decayMin = decay.decayMax = 1;
        return decay;
    }

    // Goes through a real turn end instead of setting a flag. The chance stays at 1 afterwards, so
    // a cured student is bored again at the next turn end unless something prevents it.
    static BoredEffect& MakeBored(InteractableStudent& student) {
        auto& boredom = With<BoredEffect>(student);
        boredom.boredChance = 1;
        boredom.OnTurnEnd();
        return boredom;
    }

    Ref<InteractableStudent> anchor;
    Ref<InteractableStudent> brother;
};

TEST_F(EffectsTest, ModifiersFoldIntoTheStudentsAnswers) {
    EXPECT_EQ(anchor->GetCombinedEffectDescription(), "无特殊能力");
    With<FieldAbilityModifierEffect>(*anchor).abilityBonus = -7;
    With<FieldDurationModifierEffect>(*anchor).extraTurns = -2;
    With<FieldItemCapacityEffect>(*anchor);
    With<FieldReturnGuaranteeEffect>(*anchor);
    With<NoFieldMissionEffect>(*anchor);
    With<CapabilityEffect>(*anchor).capabilities =
        StudentCapability::ImmuneToInstructor | StudentCapability::IgnoredBySweeper;
    // Added directly because With hands back an effect of the class that is already there, and
    // this test needs two of them. That also makes the RefreshEffects call below necessary.
    anchor->Owner().Add<HidingCostEffect>().spotCost = 3;
    anchor->Owner().Add<HidingCostEffect>().executionPriority = 1;
    anchor->RefreshEffects();

    // The base ability is 5, and 5 - 7 would be -2: the answer stops at 0. The duration modifier
    // on the next line has no such floor and stays at -2.
    EXPECT_EQ(anchor->GetEffectiveFieldAbility(), 0);
    EXPECT_EQ(anchor->GetFieldDurationModifier(), -2);
    EXPECT_EQ(anchor->GetFieldExtraItemSlots(), 1);
    // Two costs are present, the 3 set above and the default 2. They are not added up: the answer
    // is 3, not 5.
    EXPECT_EQ(anchor->GetHidingCost(), 3);
    EXPECT_TRUE(anchor->HasGuaranteedReturn());
    EXPECT_EQ(static_cast<int>(anchor->GetCapabilities()), 131);
    // The hiding cost with execution priority 1 is described first although it was added last. The
    // other one comes at the end.
    EXPECT_EQ(anchor->GetCombinedEffectDescription(),
              "躲藏占据 2 位\n打野额外携带 1 件\n打野能力 -7\n打野时间 -2 "
              "回合\n打野必归\n他不能被派去打野\n对教官免疫\n被灰锚忽略\n躲藏占据 3 位");
}

TEST_F(EffectsTest, AnEffectCountsOnlyWhileItsConditionsHold) {
    using enum EffectConditionType;
    Bag().Give(&Kind(Water), 2);
    With<TagEffect>(*brother).AddTag("诗人");
    // With two waters and no grass in the bag, counts are summed over the listed kinds and the
    // limit is strict: 2 + 0 < 3 holds, 2 < 2 does not. One listed kind in the bag is enough for
    // InventoryHasItem, and an empty list matches nothing.
    const std::pair<EffectCondition, bool> cases[] = {
        {{TaggedStudentInRoom, "诗人"}, true},
        {{TaggedStudentInRoom, "墨枝"}, false},
        {{NamedStudentInRoom, "楚侯"}, true},
        {{NamedStudentInRoom, "铁罐"}, false},
        {{InventoryItemCountBelow, "", {Water, Grass}, 3}, true},
        {{InventoryItemCountBelow, "", {Water}, 2}, false},
        {{InventoryHasItem, "", {Grass, Water}}, true},
        {{InventoryHasItem}, false},
    };
    for (const auto& [condition, holds] : cases) {
        // The same effect is reused for each case, so its conditions replace those of the case
        // before.
        With<HidingCostEffect>(*anchor).conditions = {condition};
        // An effect that counts gives the default cost of 2, and one that does not leaves the
        // student's plain cost of 1.
        EXPECT_EQ(anchor->GetHidingCost(), holds ? 2 : 1) << EnumName(condition.type) << condition.target;
    }
}

TEST_F(EffectsTest, WeightsMultiplyOverTheRoomAndOnlyForTheirDraw) {
    const InteractableStudent& outside = *Night().FindRegisteredStudentByName("墨枝");
    const float plain = outside.GetDrawProbability(7);
    With<WeightModifierEffect>(*anchor);
    With<WeightModifierEffect>(*brother).multiplier = 3;
    // The default multiplier is 2, and the two effects in the room combine as 2 * 3 = 6.
    EXPECT_FLOAT_EQ(outside.GetDrawProbability(7), plain * 6);
    // Aimed at another draw, the factor 3 drops out and only the other student's 2 remains.
    With<WeightModifierEffect>(*brother).target = WeightModTarget::Instructor;
    EXPECT_FLOAT_EQ(outside.GetDrawProbability(7), plain * 2);
    // A student who is already in the room cannot be drawn.
    EXPECT_EQ(anchor->GetDrawProbability(0), 0);
}

TEST_F(EffectsTest, NeedsFallAtTheRatesThatTheRoomSets) {
    WithSteadyDecay(*anchor);
    WithSteadyDecay(*brother);
    // The scope leaves out the owner. From 10, anchor loses 1 * 2 hunger and ends at 8, while
    // brother loses the plain 1 and ends at 9. Anchor's own modifier halves the thirst loss, which
    // gives 9.5.
    auto& glutton = With<DecayRateModifierEffect>(*brother);
    glutton.scope = EffectScope::OthersInRoom;
    glutton.hungerMult = 2;
    With<DecayRateModifierEffect>(*anchor).thirstMult = 0.5f;
    anchor->ProcessTurnEnd();
    brother->ProcessTurnEnd();
    EXPECT_EQ(anchor->Stats()->Hunger(), 8);
    EXPECT_EQ(anchor->Stats()->Thirst(), 9.5f);
    EXPECT_EQ(brother->Stats()->Hunger(), 9);
}

TEST_F(EffectsTest, AStarvedStudentLeavesForGoodWithOneCompanionAndNoFurtherEffects) {
    auto& decay = WithSteadyDecay(*anchor);
    // Checked before the next line changes one of the values that the leave chance depends on.
    EXPECT_FLOAT_EQ(decay.CalcLeaveChance(0.5f), 0.6f);
    decay.leaveChanceAtZero = 1;
    // Boredom would be certain this turn, so finding the student not bored afterwards shows that
    // leaving stopped the remaining effects.
    With<BoredEffect>(*anchor).boredChance = 1;
    With<LeaveCompanionEffect>(*anchor);
    SetNeeds(*anchor, 5, 0);
    anchor->ProcessTurnEnd();

    EXPECT_EQ(player.CountInLog("锚叔 因口渴离开"), 1);
    EXPECT_FALSE(anchor->IsBored());
    EXPECT_TRUE(Night().ActiveStudents().empty());
    // The two departures differ: the starved student is out of the draw for good, while the
    // companion can still be drawn.
    EXPECT_EQ(anchor->GetDrawProbability(0), 0);
    EXPECT_GT(brother->GetDrawProbability(0), 0);
}

TEST_F(EffectsTest, CompanionsStayWhenTheLeaveIsForcedAndNeverTakeEachOtherInCircles) {
    auto& companions = With<LeaveCompanionEffect>(*anchor);
    // A direct LeaveRoom counts as forced, and by default companions follow only a voluntary
    // leave.
    anchor->LeaveRoom();
    EXPECT_TRUE(brother->IsActive());

    anchor->EnterRoom();
    // Now each student would take the other along. The single log line expected below shows that
    // the second departure does not start another round.
    companions.onlyVoluntary = With<LeaveCompanionEffect>(*brother).onlyVoluntary = false;
    anchor->LeaveRoom();
    EXPECT_FALSE(brother->IsActive());
    EXPECT_EQ(player.CountInLog("带走了"), 1);
}

TEST_F(EffectsTest, BoredomGrowsUntilTheStudentLeaves) {
    auto& boredom = MakeBored(*anchor);
    // The first bored turn carries no risk. The chance then climbs from 0.1 to 0.25, and even
    // after 20 turns it is 0.9 and not certainty.
    for (const auto& [turns, chance] : {std::pair{1, 0.f}, {2, 0.1f}, {3, 0.25f}, {20, 0.9f}}) {
        // The doubled braces are Format's way to write a literal brace; only {0} is replaced.
        boredom.RestoreEffectSaveState(Format(R"({{"isBored":true,"boredTurns":{0}}})", turns));
        EXPECT_FLOAT_EQ(boredom.GetCurrentLeaveProbability(), chance);
    }
    // Clears the 20 turns restored last, so that the countdown below starts from a student who is
    // not bored.
    boredom.CureBoredom();
    boredom.forceLeaveAfterTurns = 1;
    // With no chance of leaving early, the departure has to come from the turn limit. The student
    // is still there before each of the three turns and gone after the last.
    boredom.firstLeaveChance = 0;
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_TRUE(anchor->IsActive());
        anchor->ProcessTurnEnd();
    }
    EXPECT_TRUE(anchor->isDead);
}

TEST_F(EffectsTest, RoomMatesCureAndPreventBoredom) {
    MakeBored(*anchor);
    MakeBored(*brother);
    With<BoredomCureEffect>(*brother).cureChance = 1;
    // The cure works on the others in the room: the owner ends his turn as bored as before.
    brother->ProcessTurnEnd();
    EXPECT_FALSE(anchor->IsBored());
    EXPECT_TRUE(brother->IsBored());

    auto& calm = With<BoredRateModifierEffect>(*brother);
    calm.scope = EffectScope::OthersInRoom;
    // Anchor's certain chance of boredom is multiplied by 0. Only anchor's turn is ended, so
    // brother's cure cannot be the reason for the result.
    calm.multiplier = 0;
    anchor->ProcessTurnEnd();
    EXPECT_FALSE(anchor->IsBored());
}

TEST_F(EffectsTest, SuccessfulMissionsTireAndRestRecovers) {
    auto& fatigue = With<FatigueEffect>(*anchor);
    using enum StudentMissionState;
    // Fatigue is settled on the return, hence the full round of leaving, outcome and entering. Two
    // successes cost 2 ability each, 5 - 4 = 1, and the failure costs nothing. One recovery then
    // gives back 2, and the cure gives back the rest.
    for (const StudentMissionState outcome : {MissionSuccess, MissionFailed, MissionSuccess}) {
        anchor->LeaveRoom();
        anchor->SetMissionState(outcome);
        anchor->EnterRoom();
    }
    EXPECT_EQ(anchor->GetEffectiveFieldAbility(), 1);
    fatigue.recoverChance = 1;
    anchor->ProcessTurnEnd();
    EXPECT_EQ(anchor->GetEffectiveFieldAbility(), 3);
    fatigue.CureFatigue();
    EXPECT_EQ(anchor->GetEffectiveFieldAbility(), 5);
}

TEST_F(EffectsTest, AffectionFollowsNeedsAndNames) {
    With<StudentEffect_AddAffectionPerTurn>(*anchor);
    With<StudentEffect_AffectionPerTurnByName>(*anchor).entries = {{"楚侯", 2}, {"墨枝", 9}};
    // Each row holds hunger, thirst and the expected gain. The lower need decides: 8 and 7 earn 3,
    // not 5, and a hunger of 1.9 earns nothing however well the student has drunk.
    for (const auto& [hunger, thirst, gain] : {std::array{8.f, 8.f, 5.f}, {8, 7, 3}, {2, 7, 1}, {1.9f, 10, 0}}) {
        // Starting from 0 lets each row measure the gain of a single turn.
        anchor->Stats()->SetAffection(0);
        SetNeeds(*anchor, hunger, thirst);
        anchor->ProcessTurnEnd();
        EXPECT_EQ(anchor->Affection(), gain);
    }
    // Four turns at 2 each. The student outside the room gets none of the 9 listed for her.
    EXPECT_EQ(brother->Affection(), 8);
    EXPECT_EQ(Night().FindRegisteredStudentByName("墨枝")->Affection(), 0);
}

TEST_F(EffectsTest, AnInterceptionCancelsOneThreatAndRaisesAFadingBonus) {
    With<DynamicFieldAbilityEffect>(*anchor);
    With<InterceptEffect>(*anchor).interceptChance = 1;
    anchor->LeaveRoom();
    // The interceptor is out of the room, so even a certain chance cancels nothing.
    EXPECT_FALSE(GameEventBus::Publish(InstructorSearchEvent{}).Canceled);

    anchor->EnterRoom();
    With<InterceptEffect>(*brother).interceptChance = 1;
    EXPECT_TRUE(GameEventBus::Publish(InstructorSearchEvent{}).Canceled);
    EXPECT_TRUE(GameEventBus::Publish(SweeperBreakInEvent{}).Canceled);
    // Both students would now intercept with certainty, yet two events leave two log lines: the
    // first interception settles an event.
    EXPECT_EQ(player.CountInLog("拦截了"), 2);
    anchor->ProcessTurnEnd();
    EXPECT_EQ(anchor->GetEffectiveFieldAbility(), 5 + 4 + 2 * 4 - 1);
}

TEST_F(EffectsTest, AnIllusionSetsHowManySpotsAreSearched) {
    auto& illusion = With<HallucinationEffect>(*anchor);
    // The rows set the chance of one spot and the chance of none. When both are certain, the
    // single spot wins; when neither comes true, the event's 2 spots become 3.
    for (const auto& [few, none, spots] : {std::tuple{1.f, 1.f, 1}, {0, 1, 0}, {0, 0, 3}}) {
        illusion.chanceOne = few;
        illusion.chanceZero = none;
        EXPECT_EQ(GameEventBus::Publish(InstructorSearchCountEvent(2)).SpotCount, spots);
    }
    EXPECT_EQ(player.CountInLog("已上报"), 0);
    anchor->LeaveRoom();
    EXPECT_EQ(GameEventBus::Publish(InstructorSearchCountEvent(2)).SpotCount, 2);
}

TEST_F(EffectsTest, AHelicopterCrashCatchesItsPassengers) {
    With<HelicopterHidingEffect>(*anchor).crashChance = 1;
    HideSystemManager& hiding = *HideSystemManager::Instance;
    hiding.StartHideSequence([](const auto&) {});
    Play("see log \"锚叔 召唤了私人直升机\"\nwait 3\nallow \"坠机警报\"");
    for (DraggableStudent* portrait : FindAll<DraggableStudent>()) {
        // The room holds two students, so the portrait has to be picked by the student it stands
        // for before it is moved into the helicopter.
        if (portrait->studentRef == brother)
            HideSystemManager::MoveDraggableToSpot(portrait, hiding.ShowHelicopterSpot());
    }
    Play("tap @ConfirmHide\nsee log \"里面有 1 人被抓\"");
    EXPECT_TRUE(brother->WasCaughtByInstructor());
    EXPECT_FALSE(brother->IsActive());
}

// The modifier edits the shared pool in place when the roll is announced and undoes it afterwards.
// A roll without its closing event would leave the changed weight behind.
TEST_F(EffectsTest, ALootModifierLastsForItsOwnersRollOnly) {
    ResourcePool pool;
    pool.entries = {{.itemPrefab = &Kind(Water), .itemWeight = 0.7f}, {.itemPrefab = &Kind(Grass)}};
    auto& modifier = With<SpecificItemLootModifierEffect>(*anchor);
    modifier.targetItemPrefab = &Kind(Water);
    modifier.multiplier = 3;

    // Announced for the other student, the roll leaves the weights alone.
    GameEventBus::Publish(FieldMissionBeforeRollEvent(brother, &pool));
    EXPECT_EQ(pool.entries[0].itemWeight, 0.7f);
    GameEventBus::Publish(FieldMissionBeforeRollEvent(anchor, &pool));
    EXPECT_FLOAT_EQ(pool.entries[0].itemWeight, 2.1f);
    EXPECT_EQ(pool.entries[1].itemWeight, 1);
    GameEventBus::Publish(FieldMissionAfterRollEvent(anchor, &pool));
    // The comparison is exact, unlike the one for the product 0.7 * 3: the old weight has to come
    // back without a rounding error.
    EXPECT_EQ(pool.entries[0].itemWeight, 0.7f);
}

TEST_F(EffectsTest, AFailureGiftHandsOverWhatFits) {
    auto& gift = With<FieldMissionFailureGiftEffect>(*anchor);
    gift.rewards = {{&Kind(Grass), 0}};
    // A reward with a count of 0 hands over nothing, which is reported as false.
    EXPECT_FALSE(gift.GiveReward());

    Bag().Give(&Kind(Water));
    // No slot is left free, but there is a stack of one water. The grass would need a slot of its
    // own and is refused, while the two waters join the stack and make 3. Handing over a part
    // still counts as true.
    FillUpTo(Bag().MaxItemSlots());
    gift.rewards = {{&Kind(Grass), 1}, {&Kind(Water), 2}};
    player.Allow("背包");
    EXPECT_TRUE(gift.GiveReward());
    EXPECT_EQ(Bag().CountByAssetId(Water), 3);
    EXPECT_EQ(player.CountInLog("无法加入背包：草 x1"), 1);
}

}  // namespace

}  // namespace afterhours
