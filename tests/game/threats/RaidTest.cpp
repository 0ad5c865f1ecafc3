/*
 * Plays the instructor's visit from the chance that he is drawn, through the talk at his knock and
 * the hiding of students, to the search and what it leaves behind. Tests of the hiding phase seat
 * students, open the door with StartRaid, then move portraits by a real drag or put them in a spot
 * directly. Tests of his chance set his rounds of absence and read the probability without any
 * talk. The helpers look up the night's objects at each call and keep no state, so the seating has
 * to come before the raid that needs it.
 */
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Survey.h"
#include "game/night/effects/CapabilityEffect.h"
#include "game/night/effects/HelicopterHidingEffect.h"
#include "game/night/effects/InterceptEffect.h"
#include "game/night/effects/WeightModifierEffect.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/students/DraggableStudent.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "game/threats/ThreatTest.h"
#include "game/threats/hiding/HideSystemManager.h"
#include "game/threats/hiding/HidingSpot.h"
#include "game/threats/hiding/SearchPlan.h"
#include "game/threats/instructor/Fenwiz.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"

namespace afterhours {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RaidTest : public ThreatTest {
protected:
    // Asks the night again at each call, so the test that restarts and loads reads the instructor
    // of the loaded night and holds no reference from before.
    static InteractableInstructor& Instructor() { return *Night().Instructor(); }
    static HideSystemManager& Hiding() { return *HideSystemManager::Instance; }
    // Inactive objects are included, so a spot that is switched off can still be asked for its
    // capacity or whether it is shown. The name must exist, since the result is dereferenced
    // unchecked.
    static HidingSpot& Spot(const char* name) { return *FindObject(name, Inactive::Include)->Get<HidingSpot>(); }

    // Portraits are matched by the address of the student they stand for. Null means that the
    // student has no portrait in this raid, which one test expects of 铁罐; the others dereference
    // the result and so need the student seated and the raid begun.
    static DraggableStudent* PortraitOf(const char* name) {
        for (DraggableStudent* portrait : FindAll<DraggableStudent>()) {
            if (portrait->studentRef == &Student(name)) return portrait;
        }
        return nullptr;
    }

    // Keeps the order of the portraits, so a caller who does not care for it has to compare
    // unordered.
    static std::vector<std::string> Names(const std::vector<Ref<DraggableStudent>>& portraits) {
        std::vector<std::string> names;
        for (const auto& portrait : portraits) names.push_back(portrait->studentRef->itemName);
        return names;
    }

    // The capability is set before the refresh, and both callers grant it before StartRaid, so it
    // already holds when the hiding phase begins.
    static void Grant(const char* name, StudentCapability capability) {
        Student(name).Owner().Add<CapabilityEffect>().capabilities = capability;
        Student(name).RefreshEffects();
    }

    // Returns with the confirmation on screen and two more seconds gone, because input that comes
    // right on the panel's appearance may not be taken, as the test of the clicks below shows.
    void StartRaid() {
        OpenDoorTo(Instructor());
        Play("read\nsee @ConfirmHide\nwait 2");
    }

    // Goes through the pointer and not through Place, so a spot or a portrait may refuse the move;
    // callers then check where the portrait ended up.
    void Hide(const char* name, const char* spot) { player.Drag(Target::Of(PortraitOf(name)), Target::Of(Spot(spot))); }
};

TEST_F(RaidTest, AHeadsNameLeavesEverySpotsCaptionInSight) {
    Seat({"墨枝", "楚侯", "咕噜", "岚舟"});
    StartRaid();
    const std::vector<std::pair<const char*, const char*>> hiding{
        {"墨枝", "Wardrobe"}, {"楚侯", "UnderBed"}, {"咕噜", "Bathroom"}, {"岚舟", "Helicopter"}};
    for (const auto& [name, spot] : hiding) Hide(name, spot);
    // Gathered once, after the drops and before the first hover. A caption is matched by its
    // beginning, so it may say more after the spot's name.
    std::vector<Rect> captions;
    for (const Survey::SeenLabel& seen : Survey::Labels()) {
        for (const HidingSpot* spot : FindAll<HidingSpot>()) {
            if (seen.text.starts_with(spot->spotName)) captions.push_back(seen.bounds);
        }
    }
    // Without captions the overlap loop below would pass having compared nothing.
    ASSERT_GE(captions.size(), 8u);

    for (const auto& [name, spot] : hiding) {
        ASSERT_THAT(Spot(spot).HiddenStudents(), testing::Contains(PortraitOf(name))) << name;
        player.Hover(Target::Of(PortraitOf(name)));
        player.Wait(0.5f);
        const std::optional<Rect> tag = Survey::VisibleBounds(*FindObject("NameTag"));
        ASSERT_TRUE(tag) << name;
        for (const Rect& caption : captions) EXPECT_FALSE(tag->Overlaps(caption)) << name << " in " << spot;
    }
}

TEST_F(RaidTest, TheChanceGrowsWithHisAbsenceUnlessAVisitIsForetold) {
    // The chance climbs with the rounds away and stops at 1: seven rounds and forty give the same.
    for (const auto& [roundsAway, chance] : {std::pair{0, 0.f}, {1, 0.05f}, {3, 0.25f}, {7, 1.f}, {40, 1.f}}) {
        Instructor().SetRoundsSinceLastKnock(roundsAway);
        EXPECT_FLOAT_EQ(Instructor().GetDrawProbability(0), chance) << roundsAway;
    }

    Instructor().SetRoundsSinceLastKnock(0);
    Instructor().CommitNextTurn();
    // On turn 1 the foretold turn lies between 2 and 8.
    const int foretold = Instructor().scheduledTurn;
    ASSERT_THAT(foretold, testing::AllOf(testing::Gt(1), testing::Le(8)));
    // Forty rounds alone would give a chance of 1. A second commit must still keep the turn
    // already foretold, and the chance must stay 0 until that turn comes, when it is 1.
    Instructor().SetRoundsSinceLastKnock(40);
    Instructor().CommitNextTurn();
    EXPECT_EQ(Instructor().scheduledTurn, foretold);
    EXPECT_EQ(Instructor().GetDrawProbability(0), 0);
    AdvanceTo(foretold);
    EXPECT_EQ(Instructor().GetDrawProbability(0), 1);

    // On the last turn there is no turn left to foretell.
    Instructor().scheduledTurn = InteractableInstructor::NoSchedule;
    AdvanceTo(Night().MaxTurns());
    Instructor().CommitNextTurn();
    // A turn past the last never comes, so the schedule keeps him away for the rest of the night.
    EXPECT_EQ(Instructor().scheduledTurn, Night().MaxTurns() + 1);
    EXPECT_EQ(Instructor().GetDrawProbability(0), 0);
}

TEST_F(RaidTest, ARoomThatDrawsHimDoublesHisChance) {
    Seat({"墨枝"});
    auto& lure = Student("墨枝").Owner().Add<WeightModifierEffect>();
    lure.target = WeightModTarget::Instructor;
    Student("墨枝").RefreshEffects();
    // Three rounds away give 0.25 in the plain case above and 0.5 here. By five rounds the chance
    // has reached its ceiling of 1.
    for (const auto& [roundsAway, chance] : {std::pair{3, 0.5f}, {4, 0.9f}, {5, 1.f}}) {
        Instructor().SetRoundsSinceLastKnock(roundsAway);
        EXPECT_FLOAT_EQ(Instructor().GetDrawProbability(0), chance) << roundsAway;
    }
}

TEST_F(RaidTest, AReportCountsOnTheNextTurnOnly) {
    OpenDoorTo(*Night().FindRegisteredStudent<Fenwiz>());
    Play("read\ntap \"你想干什么\"\nread\nsee log \"触发举报\"");
    // The report is made on turn 1 and does not count there yet; it counts on turn 2 and is spent
    // by turn 3.
    EXPECT_FALSE(Fenwiz::IsInstructorBuffed());

    AdvanceTo(2);
    Instructor().SetRoundsSinceLastKnock(3);
    // Three rounds away give 0.25, and the report multiplies that by 1.5.
    EXPECT_FLOAT_EQ(Instructor().GetDrawProbability(0), 0.375f);
    OpenDoorTo(Instructor());
    Play("see \"有人举报\"\nread\ntap @ConfirmHide\nsee \"一个都没抓到\"\nread");
    AdvanceTo(3);
    EXPECT_FALSE(Fenwiz::IsInstructorBuffed());
}

TEST_F(RaidTest, AnInterceptedOrErasedInstructorSearchesNobody) {
    Seat({"墨枝"});
    // A chance of 1 makes the interception certain, so the outcome does not hang on a draw.
    Student("墨枝").Owner().Add<InterceptEffect>().interceptChance = 1;
    OpenDoorTo(Instructor());
    TalkUntil("一阵眩晕");
    Play("read");
    AwaitDoor();

    Instructor().DisappearForeverByGenie();
    // He is put at the door although he is gone, as a visit that was already queued would be. The
    // event has to be skipped and the door made ready again.
    OpenDoorTo(Instructor());
    Play("see log \"跳过当前队列中的教官事件\"");
    AwaitDoor();
    EXPECT_EQ(player.CountInLog("是受保护室友"), 0) << "no hiding phase began";
    EXPECT_TRUE(Student("墨枝").IsActive());
}

TEST_F(RaidTest, TheErasedInstructorAndTheSpotBehindThePlayerOutlastALoad) {
    Instructor().DisappearForeverByGenie();
    Hiding().IncreaseMyBehindCapacity(2);
    // Asserted, since the load further down has nothing to check if slot 5 was not written.
    ASSERT_TRUE(NewSaveSystem::Instance->SaveGame(5, false));
    Play("restart\ntap @CloseNotice\nsee not scene UpdateNoticeScene");
    GameFlowManager::Instance->LoadGame(5);
    // The load takes a while. Only when both scenes are gone and the door is seen do the helpers
    // below find the loaded night.
    Play("see not scene MainMenuScene\nsee not scene LoadingScene\nsee @Door");

    EXPECT_TRUE(Instructor().IsGoneForeverByGenie());
    EXPECT_EQ(Spot("BehindMe").capacity, 2);
    EXPECT_TRUE(Spot("BehindMe").IsShown());
}

TEST_F(RaidTest, SpotsCountSlotsAndTheRoommateStaysOut) {
    Seat({"咕噜", "墨枝"});
    // One place behind the player, so that 墨枝 has somewhere to go once the wardrobe is full.
    Hiding().SetMyBehindCapacity(1);
    StartRaid();
    EXPECT_EQ(PortraitOf("铁罐"), nullptr);
    Play("see not @Save");

    Hide("咕噜", "Wardrobe");
    Hide("墨枝", "Wardrobe");
    // 咕噜 has taken all the room in the wardrobe. A refused portrait goes back to the hall and does
    // not stay where it was dropped.
    Play("see log \"衣柜 空间不足！墨枝 需要 1 位，剩余 0 位\"");
    EXPECT_EQ(PortraitOf("墨枝")->currentSpot, &Spot("Hall"));

    Hide("墨枝", "BehindMe");
    EXPECT_EQ(Spot("Hall").OccupiedSlots(), 0);
    // Taking the last place away puts its occupant back in the hall and hides the spot.
    Hiding().DecreaseMyBehindCapacity(1);
    EXPECT_EQ(PortraitOf("墨枝")->currentSpot, &Spot("Hall"));
    EXPECT_FALSE(Spot("BehindMe").IsShown());
}

TEST_F(RaidTest, ThePlanHeedsTheStudentsCapabilities) {
    Seat({"墨枝", "领桨", "楚侯", "咕噜", "锚叔", "岚舟"});
    Grant("岚舟", StudentCapability::ImmuneToInstructor);
    StartRaid();
    const std::vector spots{&Spot("Bathroom"), &Spot("UnderBed"), &Spot("Quilt")};

    // With -1 no spot is walked and only the hall yields victims: five of the six seated, since 岚舟
    // is immune.
    SearchPlan plan = SearchPlan::Build(&Spot("Hall"), spots, -1);
    EXPECT_THAT(Names(plan.hall->victims), UnorderedElementsAre("墨枝", "领桨", "楚侯", "咕噜", "锚叔"));
    EXPECT_THAT(plan.walked, IsEmpty());
    // Nine is more than the three spots, so all of them are walked. The plan can also be built
    // without a hall.
    EXPECT_EQ(SearchPlan::Build(nullptr, spots, 9).walked.size(), 3u);

    for (const char* name : {"墨枝", "领桨", "楚侯"}) Spot("Bathroom").Place(*PortraitOf(name));
    for (const char* name : {"咕噜", "锚叔"}) Spot("UnderBed").Place(*PortraitOf(name));
    // The order of the walk can differ from one plan to the next, so the rules are checked on
    // twenty of them. Three hide in the bathroom, yet only 领桨 is caught there, and the bathroom
    // comes last.
    for (int draw = 0; draw < 20; ++draw) {
        plan = SearchPlan::Build(&Spot("Hall"), spots, 9);
        EXPECT_EQ(plan.walked.back().spot, &Spot("Bathroom")) << "领桨 ends the search";
        EXPECT_THAT(Names(plan.walked.back().victims), ElementsAre("领桨"));
        EXPECT_NE(plan.walked.front().spot, &Spot("UnderBed")) << "咕噜 protects it";
        EXPECT_THAT(plan.frightened, IsEmpty());
    }
}

TEST_F(RaidTest, AStudentMayHideByHimselfOrBeStuckWhereHeIs) {
    Seat({"墨枝", "楚侯"});
    Grant("墨枝", StudentCapability::AutoOccupiesSpot);
    Grant("楚侯", StudentCapability::CannotBeAssigned);
    StartRaid();

    // Which spot he takes is left open; it only has to be a real one that also lists him.
    HidingSpot* chosen = PortraitOf("墨枝")->currentSpot;
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, &Spot("Hall"));
    EXPECT_THAT(chosen->HiddenStudents(), testing::Contains(PortraitOf("墨枝")));
    EXPECT_EQ(PortraitOf("楚侯")->currentSpot, &Spot("Hall"));
    EXPECT_FALSE(PortraitOf("楚侯")->CanBeDragged());
    // The drag is tried all the same, to show that the refusal holds for the pointer and not only
    // in CanBeDragged.
    Hide("楚侯", "Wardrobe");
    EXPECT_EQ(PortraitOf("楚侯")->currentSpot, &Spot("Hall"));
}

TEST_F(RaidTest, APortraitHeldAtConfirmationIsCaughtAndItsCharacterReacts) {
    Seat({"锚叔"});
    StartRaid();
    // Lifts the portrait without dropping it, so it belongs to no spot, not even the hall, when
    // the hiding is confirmed.
    PortraitOf("锚叔")->OnBeginDrag({});
    ASSERT_EQ(PortraitOf("锚叔")->currentSpot, nullptr);
    Hiding().ConfirmHide();
    // A second confirmation must change nothing: the statistics below count one caught student,
    // not two.
    Hiding().ConfirmHide();
    EXPECT_TRUE(PortraitOf("锚叔")->IsTrembling());

    Play("see \"跟我走一趟吧\"\nread");
    AwaitDoor();
    EXPECT_FALSE(Student("锚叔").IsActive());
    EXPECT_TRUE(Night().Sweeper()->IsActivated()) << "a caught 锚叔 turns sweeper";
    EXPECT_EQ(GameStatsTracker::Instance->Data().instructorCaughtStudentCount, 1);
}

// The click that ends the instructor's line brings up the hiding panel with its confirmation where the player clicks.
// Clicking on four times a second, as through the lines, opens the door to nobody with everyone still in the hall.
TEST_F(RaidTest, ClicksMeantForTheInstructorsLineDoNotOpenTheDoor) {
    Seat({"墨枝", "楚侯", "咕噜"});
    OpenDoorTo(Instructor());
    Play("see \"教官来查房了\"");
    // Found while the panel is still closed, hence the inactive objects, so that the clicks can
    // aim at the button before it appears.
    SceneObject& confirm = *FindObject("ConfirmHide", Inactive::Include);
    const Vec2 under = confirm.GetTransform().WorldBounds().Center();
    // The button alone does not tell, as it may also be off before the panel opens; the sequence
    // must be running too.
    const auto isConfirmed = [&] { return Hiding().IsSequenceRunning() && !confirm.Get<Button>()->interactable; };
    // A tap is reckoned at two frames and taken off the wait, so that presses start 0.25 s apart.
    // At 60 frames per second that is 0.033 s, leaving a wait of 0.217 s; 24 presses last six
    // seconds.
    const float tapping = 2.f / static_cast<float>(player.Options().framesPerSecond);
    for (int press = 0; press < 24; ++press) {
        player.TapAt(under);
        player.Wait(0.25f - tapping);
    }
    ASSERT_TRUE(Hiding().IsSequenceRunning());
    EXPECT_FALSE(isConfirmed());
    EXPECT_EQ(Spot("Hall").HiddenStudentCount(), 3);

    // The loop has already waited out the first 0.25 s since its last press, so this completes one
    // full ReadersPause, after which a click counts.
    player.Wait(Playtest::ReadersPause - 0.25f);
    player.TapAt(under);
    EXPECT_TRUE(isConfirmed());
}

TEST_F(RaidTest, TheWholeCastFitsInTheHallAndInTheLineUp) {
    for (InteractableStudent* student : FindAll<InteractableStudent>(Inactive::Include)) {
        // Whoever carries an InterceptEffect stays out, as he could cut the visit short before the
        // search.
        if (!student->IsActive() && !student->Get<InterceptEffect>()) student->EnterRoom();
    }
    StartRaid();
    ASSERT_GE(Spot("Hall").HiddenStudentCount(), 14);
    for (const DraggableStudent* portrait : Spot("Hall").HiddenStudents()) {
        EXPECT_TRUE(Spot("Hall").GetTransform().Contains(portrait->GetTransform().Position()));
    }

    Play("tap @ConfirmHide\nsee \"一窝端了\"");
    for (const SceneObject* figure : NightGameDialogueCanvas::Instance->CharacterDisplayParent()->Children()) {
        // Each figure of the line-up stays within 800 of the middle of the screen.
        EXPECT_NEAR(figure->GetTransform().Position().x, ScreenSize.x / 2, 800) << figure->Name();
    }
}

TEST_F(RaidTest, TheHelicopterFliesItsPassengersAwayOrCrashesWithThem) {
    Seat({"岚舟", "墨枝"});
    // The crash chance is set before the raid starts, and the wait ends 1.2 s after the
    // confirmation, when the flight or the crash can be looked at.
    const auto board = [&](float crashChance) {
        Student("岚舟").Get<HelicopterHidingEffect>()->crashChance = crashChance;
        StartRaid();
        Hide("岚舟", "Helicopter");
        Hide("墨枝", "Helicopter");
        Play("tap @ConfirmHide\nwait 1.2");
    };

    // With no crash the passenger is past the right edge by now. Nobody is caught, so both are
    // still in the room for the second flight.
    board(0);
    EXPECT_GT(PortraitOf("墨枝")->GetTransform().Position().x, ScreenSize.x);
    Play("see \"一个都没抓到\"\nread");
    AwaitDoor();
    EXPECT_EQ(Bag().CountByItemName("螺旋桨"), 0);

    player.Allow("坠机警报");
    board(1);
    // The crash leaves the body at a tenth of its width. It also yields one propeller, where the
    // flight before yielded none.
    EXPECT_FLOAT_EQ(Spot("Helicopter").Owner().FindChild("Berth/Body")->GetTransform().scale.x, 0.1f);
    Play("see @Propeller\nsee \"一窝端了\"\nread");
    EXPECT_TRUE(Student("墨枝").WasCaughtByInstructor());
    EXPECT_EQ(Bag().CountByItemName("螺旋桨"), 1);
    EXPECT_FALSE(Spot("Helicopter").IsShown());

    // Caught in the crash, he has no helicopter to call at the next raid, nor any say in it.
    ASSERT_FALSE(Student("岚舟").IsActive());
    // The crash took both passengers, so someone else is seated for the raid that follows.
    Seat({"楚侯"});
    AwaitDoor();
    StartRaid();
    EXPECT_FALSE(Spot("Helicopter").IsShown());
    Play("tap @ConfirmHide\nwait 1.2");
    EXPECT_EQ(player.CountInLog("[Helicopter] 直升机内无人"), 0);
}

}  // namespace
}  // namespace afterhours
