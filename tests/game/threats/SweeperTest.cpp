/*
 * Tests the sweeper's visits: when he is drawn, how many heads keep him from breaking in, and
 * which endings he brings. Some tests set his state and read the result, while others go through
 * the door with Answer and follow the talk to its end. The intrusion tests leave the talk out and
 * play the break-in cinematic directly, once for each kind of intrusion. For that their fixture
 * destroys the other kinds before the cinematic is played, so that its pick is certain.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/cast/Drellan.h"
#include "game/night/effects/CapabilityEffect.h"
#include "game/night/effects/InterceptEffect.h"
#include "game/threats/ThreatTest.h"
#include "game/threats/sweeper/InteractableSkarrow.h"
#include "game/threats/sweeper/SweeperBreakInCinematic.h"
#include "game/threats/sweeper/SweeperIntrusionBase.h"

namespace afterhours {
namespace {

class SweeperTest : public ThreatTest {
protected:
    static InteractableSkarrow& Sweeper() { return *Night().Sweeper(); }

    // The awaited text is itself one of the replies, so once it is visible the choice is open and
    // either reply can be tapped. What he says next is left to the caller.
    void Answer(const std::string& answer) {
        OpenDoorTo(Sweeper());
        TalkUntil("我房间里有人。");
        player.Tap(Target::Text(answer));
    }
};

TEST_F(SweeperTest, HeAsksForMoreHeadsAtLaterKnocks) {
    const auto thresholds = [] {
        std::vector<int> each;
        for (int knock = 0; knock <= 9; ++knock) each.push_back(Sweeper().GetBreakInThreshold(knock));
        return each;
    };
    // The position in the list is the number of the knock. In the fixed mode the threshold equals
    // that number from the first knock on, so the fifth asks for 5 instead of 3.
    EXPECT_THAT(thresholds(), testing::ElementsAre(1, 1, 1, 2, 3, 3, 4, 4, 5, 5));
    Sweeper().EnableFixedEveryTwoTurnsMode();
    EXPECT_THAT(thresholds(), testing::ElementsAre(1, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(SweeperTest, TheFixedModeOverridesAnEarlyStartAndSkipsAVisitAlreadyQueued) {
    Sweeper().SetRoundsSinceLastKnock(5);
    // However long he has been away, he is not drawn before he is activated.
    EXPECT_EQ(Sweeper().GetDrawProbability(0), 0);
    Sweeper().ActivateEarly();
    EXPECT_FLOAT_EQ(Sweeper().GetDrawProbability(0), 0.7f);
    Sweeper().EnableFixedEveryTwoTurnsMode();
    Sweeper().ActivateEarly();
    // The fixed mode calls off the early start, and asking for one again afterwards has no effect.
    EXPECT_FALSE(Sweeper().IsActivated());

    OpenDoorTo(Sweeper());
    Play("see log \"已跳过队列中残留的灰锚事件\"");
    AwaitDoor();
    // A skipped visit does not count as a knock, so it does not raise the threshold.
    EXPECT_EQ(Sweeper().KnockCount(), 0);

    // On the last turn the schedule holds too: the draw forces him in by itself.
    for (const auto& [turn, chance] : {std::pair{10, 0}, {12, 1}, {13, 0}, {14, 1}, {24, 1}, {25, 0}}) {
        // Here he comes for certain on the even turns from 12 on and not at all in between;
        // nothing is left to chance.
        AdvanceTo(turn);
        EXPECT_EQ(Sweeper().GetDrawProbability(0), chance) << turn;
    }
}

TEST_F(SweeperTest, HisStateIsRestoredAndADamagedTextChangesNothing) {
    // Compared character by character with what is captured, so the order of the keys and the lack
    // of spaces matter.
    const std::string text = R"({"isActive":false,"isInteractable":true,"knockCount":3,"roundsSinceLastKnock":2,)"
                             R"("angerValue":3,"activatedEarly":false,"fixedEveryTwoTurnsMode":true,)"
                             R"("fixedModeActivatedOnTurn":4})";
    Sweeper().RestoreSaveState(text);
    // The text breaks off after a key. The restore must throw before it changes anything, or the
    // capture below would differ.
    EXPECT_THROW(Sweeper().RestoreSaveState("{\"knockCount\":"), DataError);
    EXPECT_EQ(Sweeper().CaptureSaveState(), text);
}

TEST_F(SweeperTest, EveryKnockEndsInAHeadCountThatTheAnswerDoesNotSway) {
    Seat({"墨枝", "楚侯", "领桨", "咕噜"});
    // Four seated and the one counted besides them make five heads. Up to the seventh knock the
    // threshold is at most 4, and he leaves. At the eighth it is 5, five heads no longer exceed
    // it, and the ending locks although the answer is true.
    for (int knock = 1; knock <= 7; ++knock) {
        Answer("没人。");
        Play("see \"骗人可是不好的喔~\"\nread");
        AwaitDoor();
    }
    Answer("我房间里有人。");
    Play("see \"你说的话，我可不信。\"\nread");
    player.Await("the ending", [] { return Night().IsEndingLocked(); });
}

TEST_F(SweeperTest, HeCountsOnlyTheStudentsHeCanSee) {
    Seat({"墨枝", "楚侯"});
    // The two seated and one who was in the room before them.
    EXPECT_EQ(Sweeper().CountVisibleStudents(), 3);
    Student("墨枝").Owner().Add<CapabilityEffect>().capabilities = StudentCapability::IgnoredBySweeper;
    Student("墨枝").RefreshEffects();
    EXPECT_EQ(Sweeper().CountVisibleStudents(), 2);
}

TEST_F(SweeperTest, AnInterceptedBreakInLetsTheNightGoOn) {
    // Nobody is seated, so the single head does not exceed the first knock's threshold of 1 and he
    // breaks in at once. The chance of 1 makes sure that he is stopped.
    Student("铁罐").Owner().Add<InterceptEffect>().interceptChance = 1;
    Answer("没人。");
    Play("read\nsee log \"破门被拦截\"");
    AwaitDoor();
    EXPECT_FALSE(Night().IsEndingLocked());
}

TEST_F(SweeperTest, TheTrueEndingNeedsItsStudentsAndTeaAndYieldsToTheSideEnding) {
    Seat({"墨枝", "楚侯", "岚舟"});
    EXPECT_FALSE(Sweeper().CanTriggerTrueEnding());
    Stock("大冰红茶", 4);
    EXPECT_TRUE(Sweeper().CanTriggerTrueEnding());
    Student("楚侯").LeaveRoom();
    EXPECT_FALSE(Sweeper().CanTriggerTrueEnding());
    Seat({"楚侯"});

    // Asked before each bottle, so the side ending must not be open after none, one, two or three;
    // the fourth opens it.
    for (const char* tea : {"大冰红茶", "小冰红茶", "大冰红茶", "大冰红茶"}) {
        EXPECT_FALSE(Sweeper().CanTriggerDrellanEnding());
        Student("岚舟").OnItemApplied(Kind(tea));
    }
    OpenDoorTo(Sweeper());
    Play("see \"灰锚已经来到门前\"\nread\nsee @Blush\nsee scene DialogueScene");
}

// Each intrusion by the name of its object, while the other two cannot be picked.
class IntrusionTest : public SweeperTest, public testing::WithParamInterface<const char*> {
protected:
    // The base has to set up the night first, since the cinematic is looked up in it.
    void SetUp() override {
        SweeperTest::SetUp();
        cinematic = FindFirst<SweeperBreakInCinematic>();
        for (auto* intrusion : cinematic->Owner().GetAllInChildren<SweeperIntrusionBase>(Inactive::Include)) {
            if (intrusion->ObjectName() != GetParam()) DestroyNow(intrusion);
        }
        // The cinematic's list still refers to the two destroyed intrusions and reports it in the
        // log, which is expected here.
        player.Allow("突入列表中存在空引用");
    }

    SceneObject& Part(const std::string& path) const { return *cinematic->Owner().FindChild("Layer/" + path); }
    SceneObject& Figure() const { return Part(std::string(GetParam()) + "/Figure"); }
    float Darkness() const { return Part("Black").Get<CanvasGroup>()->alpha; }

    Ref<SweeperBreakInCinematic> cinematic;
    int finished = 0;
};

TEST_P(IntrusionTest, HeFillsTheViewBeforeItGoesBlack) {
    cinematic->Play([&] { ++finished; });
    // A second call while the first still plays must be ignored, so only one of the two callbacks
    // runs.
    cinematic->Play([&] { ++finished; });
    // Stops at the first frame with any black, when the figure must already be opaque and near the
    // middle.
    player.Await("the fade", [&] { return Darkness() > 0; });
    EXPECT_EQ(Figure().Get<CanvasGroup>()->alpha, 1);
    EXPECT_LT(Figure().GetTransform().anchoredPosition.Length(), 150);
    // Not every intrusion has a body that is revealed by its material.
    if (const SceneObject* body = Figure().FindChild("Body")) {
        EXPECT_GT(body->Get<Image>()->material->GetFloat("_RevealProgress"), 0.6f);
    }

    Play("wait 5");
    EXPECT_EQ(FindObject("Door"), nullptr);
    EXPECT_EQ(Darkness(), 1);
    EXPECT_EQ(finished, 1);
}

TEST_P(IntrusionTest, DrellanElbowsHimOutOfIt) {
    cinematic->PlayDrellanEnding([&] { ++finished; });
    player.Await("the end", [&] { return finished == 1; });
    EXPECT_EQ(Figure().Get<CanvasGroup>()->alpha, 0);
    EXPECT_NEAR(Figure().GetTransform().anchoredPosition.x, -1800, 0.01);
    EXPECT_EQ(Part("Drellan/Blush").Get<CanvasGroup>()->alpha, 1);

    // The heartbeat and the drone obey the effects slider, and do not go on under the story.
    const auto* loop = Part(GetParam()).Get<AudioSource>();
    // Slide has no sound loop of its own, while the other two must have one. The string_view
    // compares the text; two plain pointers would be compared by address.
    ASSERT_EQ(loop != nullptr, std::string_view(GetParam()) != "Slide");
    if (!loop) return;
    EXPECT_EQ(loop->group, AudioGroup::SFX);
    EXPECT_FALSE(loop->IsPlaying());
}

// These must be the names of the objects under the cinematic, or SetUp would destroy every
// intrusion.
INSTANTIATE_TEST_SUITE_P(All, IntrusionTest, testing::Values("Slide", "RandomSide", "ShadowReveal"));

}  // namespace
}  // namespace afterhours
