/*
 * Covers a student's saved state, returns to the room, borrowed lines and on-screen figure, and
 * the portraits that are dragged between hiding spots. State tests capture text from one student
 * and restore it into another, so nothing left on the first can hide a gap. Screen tests mix play
 * commands and injected pointer events with direct calls, and give the game time to react before
 * they look at the result.
 */
#include <set>

#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/night/effects/BoredEffect.h"
#include "game/night/effects/FatigueEffect.h"
#include "game/night/students/DraggableStudent.h"
#include "game/night/students/HeartSpawner.h"
#include "game/night/students/RationalSlaveDialogueService.h"
#include "game/night/students/StudentNameTag.h"
#include "game/settings/GameModeSettings.h"
#include "game/settings/Reach.h"
#include "game/students/StudentFixture.h"
#include "game/threats/hiding/HideSystemManager.h"
#include "game/threats/hiding/HidingSpot.h"

namespace afterhours {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class StudentTest : public StudentFixture {
protected:
    // The shape in which BoredEffect saves itself, used to make a student bored without waiting
    // for a random turn.
    static constexpr const char* BoredState = R"({"isBored":true,"boredTurns":1})";

    // The student has to be in the room before the hiding starts. The fixture leaves the room
    // otherwise empty, so the first portrait found is his, and the play commands wait until it
    // lies in the hall.
    DraggableStudent& StartRaidWithOnePortrait() {
        Plain("楚侯");
        HideSystemManager::Instance->StartHideSequence([](const auto&) {});
        Play("see @Hall/楚侯的头像\nwait 1");
        return *FindFirst<DraggableStudent>();
    }

    void Point(InputEvent::Kind kind, Vec2 position) {
        Input::InjectPointer(kind, position);
        // Steps the game so that each pointer event has been handled before the next one arrives
        // or the test looks.
        player.Step(2);
    }
};

TEST_F(StudentTest, TheStateTextBringsEverythingBack) {
    InteractableStudent& student = Plain("楚侯");
    SetNeeds(student, 3.5f, 6);
    student.Stats()->SetAffection(42);
    student.SetKnockCount(2);
    student.MarkCaughtByInstructor();
    student.OnItemApplied(Kind(Water));
    student.OnItemApplied(Kind(Water));
    With<BoredEffect>(student).RestoreEffectSaveState(BoredState);
    With<FatigueEffect>(student).AddFatigueStacks(2);
    const std::string text = student.CaptureSaveState();
    // Matches the beginning of the text, and so fixes the order of the first fields as well as
    // their values.
    EXPECT_THAT(text, StartsWith(R"({"isActive":true,"isInteractable":true,"isOnFieldMission":false,)"));
    // Two uses of one kind share a single record with a count of 2.
    EXPECT_THAT(text, HasSubstr(R"("appliedItemRecords":[{"assetId":1,"applyCount":2}])"));

    InteractableStudent& other = *Night().FindRegisteredStudentByName("墨枝");
    other.RestoreSaveState(text);
    // Capturing again must give the very same text, so a field that is saved but not restored
    // shows up wherever the two students differ.
    EXPECT_EQ(other.CaptureSaveState(), text);
    EXPECT_TRUE(other.IsActive() && other.IsBored() && other.WasCaughtByInstructor());
    EXPECT_EQ(other.FatigueStacks(), 2);
}

// A history that an edit filled with kinds that no item is: the kind given next makes room, and is kept by the next
// load.
TEST_F(StudentTest, AnItemGivenIntoAFullHistoryIsKeptByTheNextLoad) {
    InteractableStudent& student = Plain("楚侯");
    std::string records;
    // Fills the history right up to its limit with different ids, so the water given afterwards
    // has no free place.
    for (int kind = 1000; kind < 1000 + static_cast<int>(Reach::ItemKinds.count); ++kind) {
        records += (kind > 1000 ? ",{\"assetId\":" : "{\"assetId\":") + std::to_string(kind) + ",\"applyCount\":1}";
    }
    student.RestoreSaveState(R"({"isActive":true,"appliedItemRecords":[)" + records + "]}");
    student.OnItemApplied(Kind(Water));
    InteractableStudent& other = *Night().FindRegisteredStudentByName("墨枝");
    other.RestoreSaveState(student.CaptureSaveState());
    EXPECT_EQ(other.GetAppliedItemCount(Water), 1);
    // Making room costs little: the second of the old records is still there after the load.
    EXPECT_EQ(other.GetAppliedItemCount(1001), 1);
}

TEST_F(StudentTest, ARestoreMakesTheBestOfAnOddText) {
    InteractableStudent& student = Plain("楚侯");
    player.Allow("找不到 Effect：Type=Gone");
    player.Allow("楚侯 的 BoredEffect 恢复失败");
    // Each oddity has its own outcome. Being dead overrules being active or on a mission, an
    // ability of 0 leaves the student's own 8, the first record of a repeated kind wins (3, not 1
    // or 4), and a negative id is dropped. The fatigue state is matched by its type although its
    // identifier is unknown.
    student.RestoreSaveState(R"({"isActive":true,"isDead":true,"isOnFieldMission":true,"fieldAbility":0,
        "appliedItemRecords":[{"assetId":5,"applyCount":3},{"assetId":5,"applyCount":1},{"assetId":-1,"applyCount":1}],
        "effectStates":[{"effectType":"Gone"},{"effectType":"BoredEffect","stateJson":"{"},
                        {"effectType":"FatigueEffect","effectIdentifier":"Old","stateJson":"{\"fatigueStacks\":1}"}]})");
    EXPECT_FALSE(student.IsActive() || student.IsInteractable() || student.IsOnFieldMission());
    EXPECT_EQ(student.fieldAbility, 8);
    EXPECT_EQ(student.GetAppliedItemCount(5), 3);
    EXPECT_FALSE(student.HasAppliedItemHistory(-1));
    EXPECT_EQ(student.FatigueStacks(), 1);
    // A broken text inside one effect only logs a message and the rest is restored, but a broken
    // outer text throws.
    EXPECT_THROW(student.RestoreSaveState("{oops"), DataError);

    // Entering the room does not bring a dead student back.
    student.EnterRoom();
    EXPECT_FALSE(student.IsActive());
}

TEST_F(StudentTest, AReturnRestoresNeedsUnlessItWasRefusedFirst) {
    InteractableStudent& student = *Night().FindRegisteredStudentByName("墨枝");
    SetNeeds(student, 1, 1);
    student.MarkFieldMissionFailed();
    student.PlayDoorEvent();
    // Refusing at the door clears the pending return, so entering the room afterwards leaves
    // hunger at 1.
    Play("read\ntap \"不放\"\nread\nsee log \"归来状态已重置\"");
    student.EnterRoom();
    EXPECT_EQ(student.Stats()->Hunger(), 1);

    student.MarkCaughtByInstructor();
    student.LeaveRoom();
    student.EnterRoom();
    // This time no refusal comes between, and the return lifts hunger from 1 to at least 3.
    EXPECT_GE(student.Stats()->Hunger(), 3);
    Night().ScrollToRoom("墨枝");
    Play("see @墨枝/Bandage");
}

TEST_F(StudentTest, OnlyARationalSlaveSaysOtherPeoplesLines) {
    using RationalSlaveDialogueService::GetProcessedDialogue;
    InteractableStudent& slave = Plain("墨枝");
    // Asks 200 times and keeps the distinct lines, so a random pick has ample chance to show each
    // line it can choose. The set sorts them, which makes the joined text predictable.
    const auto heard = [&] {
        std::set<std::string> lines;
        for (int time = 0; time < 200; ++time) lines.insert(GetProcessedDialogue(&slave, "喵"));
        return Join(lines, " ");
    };
    // Asking for a line also records it for its speaker. The slave's own old line must not come
    // back later, nor the blank one spoken by the other student.
    GetProcessedDialogue(&slave, "自己的旧话");
    for (const char* line : {"兄弟", "喵", " "})
        GetProcessedDialogue(Night().FindRegisteredStudentByName("楚侯"), line);
    slave.RestoreRationalSlaveFlag(true);
    // The flag alone changes nothing. The difficulty has to match as well, and taking the flag
    // away again ends the borrowing.
    EXPECT_EQ(heard(), "喵");
    GameModeSettings::SetCurrentDifficulty(GameDifficulty::RationalSlave);
    EXPECT_EQ(heard(), "兄弟 喵");
    slave.RestoreRationalSlaveFlag(false);
    EXPECT_EQ(heard(), "喵");
}

TEST_F(StudentTest, TheTooltipAndTheFaceFollowTheStudent) {
    InteractableStudent& student = Plain("楚侯");
    Night().ScrollToRoom("楚侯");
    Play("wait 1\nhover @楚侯/Figure\nsee \"10.0 / 10.0\"\nsee not \"无聊\"");
    SetNeeds(student, 2.5f, 5);
    With<BoredEffect>(student).RestoreEffectSaveState(BoredState);
    With<FatigueEffect>(student).AddFatigueStacks(3);
    Play("see \"2.5 / 10.0\"\nsee \"无聊\"\nsee \"疲惫++\"");
    const auto colorOf = [&](const std::string& need) {
        return student.Owner().FindChild("Figure/Tooltip/" + need + "/Number")->Get<Label>()->color;
    };
    // 2.5 of 10 is exactly a quarter and 5 of 10 exactly half, so both limits belong to the
    // warning side. Little green makes red; much green with little blue makes yellow.
    EXPECT_LT(colorOf("Hunger").g, 0.6f) << "red from a quarter down";
    EXPECT_GT(colorOf("Thirst").g, 0.6f) << "yellow from half down";
    EXPECT_LT(colorOf("Thirst").b, 0.6f);
    EXPECT_EQ(student.Owner().FindChild("Figure")->Get<Image>()->picture->Name(), "cast/ombrel@sad");
    Play("hover 300,300\nsee not \"2.5 / 10.0\"");

    constexpr int Finger = 0;
    // Passes a pointer id, unlike Point above, to press as a finger does: the tooltip must open
    // without any hovering beforehand.
    Input::InjectPointer(InputEvent::Kind::PointerDown, *Target::Named("楚侯/Figure").Center(), Finger);
    Play("see \"2.5 / 10.0\"");
}

TEST_F(StudentTest, FullAffectionGivesOffHeartsThatFade) {
    InteractableStudent& student = Plain("墨枝");
    student.Stats()->SetAffection(99);
    student.PlayRoomDialogue();
    Play("see \"99\"\nsee not @Hearts");
    student.Stats()->SetAffection(100);
    // The two waits give the heart time to fade, after which the spawner must have no children
    // left.
    Play("see \"100\"\nread\ntap @Hearts\nsee @Hearts/Heart\nwait 0.3\nwait 1.1");
    EXPECT_EQ(FindFirst<HeartSpawner>()->Owner().ChildCount(), 0);
}

TEST_F(StudentTest, APortraitStaysInASpotAndComesBackFromAnywhereElse) {
    DraggableStudent& portrait = StartRaidWithOnePortrait();
    const HidingSpot* hall = portrait.currentSpot;
    // There is no hiding spot at that position, so the portrait returns to the hall and is still
    // counted there once.
    Play("drag @Hall/楚侯的头像 960,60\nwait 0.2");
    EXPECT_EQ(portrait.currentSpot, hall);
    EXPECT_EQ(hall->HiddenStudentCount(), 1);

    Play("drag @Hall/楚侯的头像 @Wardrobe\nhover @Wardrobe/楚侯的头像\nsee \"楚侯\"");
    EXPECT_EQ(portrait.currentSpot->ObjectName(), "Wardrobe");
    // Moving to another spot must also take the student off the old spot's count.
    EXPECT_EQ(hall->HiddenStudentCount(), 0);
}

TEST_F(StudentTest, LockingAPortraitInMidDragPutsItBack) {
    DraggableStudent& portrait = StartRaidWithOnePortrait();
    const HidingSpot* hall = portrait.currentSpot;
    const Vec2 home = portrait.GetTransform().Position();
    Point(InputEvent::Kind::PointerDown, home);
    Point(InputEvent::Kind::PointerMove, home + Vec2{0, 100});
    // A portrait belongs to no spot while it is dragged. Without this check the test could pass
    // although the drag had never begun.
    ASSERT_EQ(portrait.currentSpot, nullptr);

    portrait.SetDraggableState(false);
    // The rest of the gesture still arrives, and ends over a valid spot. It must have no effect on
    // the locked portrait, which goes back to its old spot and exact position.
    Point(InputEvent::Kind::PointerMove, *Target::Named("Wardrobe").Center());
    Point(InputEvent::Kind::PointerUp, *Target::Named("Wardrobe").Center());
    EXPECT_EQ(portrait.currentSpot, hall);
    EXPECT_EQ(portrait.GetTransform().Position(), home);
}

TEST_F(StudentTest, ANameTagComesBackWhileClosingAndGoesWhenItsPortraitIsCaught) {
    DraggableStudent& portrait = StartRaidWithOnePortrait();
    player.Wait(1);
    portrait.OnPointerEnter({});
    // The reference turns false once the tag is destroyed, which the checks below use to tell
    // whether the same tag is still alive.
    const Ref<StudentNameTag> tag = portrait.Owner().GetInChildren<StudentNameTag>();
    player.Wait(0.3f);
    portrait.OnPointerExit({});
    player.Step();
    // Comes a single step after the exit, while the tag is still closing: it has to grow back to
    // full size and not vanish.
    portrait.OnPointerEnter({});
    player.Wait(0.3f);
    ASSERT_TRUE(tag);
    EXPECT_NEAR(tag->GetTransform().scale.x, 1, 1e-4);

    const Vec2 target{300, 900};
    portrait.StartRoutine(portrait.PlayCaughtFlyOut(portrait.RootCanvas(), target, 0.5f, 200, 360, {}));
    // Slightly longer than the flight of 0.5, so the portrait has arrived, its tag is gone and it
    // no longer belongs to a spot.
    player.Wait(0.6f);
    EXPECT_FALSE(tag);
    EXPECT_FALSE(portrait.currentSpot);
    EXPECT_NEAR(Distance(portrait.GetTransform().Position(), target), 0, 0.01f);
}

TEST_F(StudentTest, TremblingLeavesThePictureWhereItWas) {
    DraggableStudent& portrait = StartRaidWithOnePortrait();
    // A reference to the live position, so each comparison below sees where the picture is at that
    // moment.
    Vec2& position = portrait.Owner().Children().front()->GetTransform().anchoredPosition;
    position = {5, 7};
    // This stop must leave {5, 7} alone. If it put the picture anywhere else, the last check would
    // fail.
    portrait.StopTrembling();
    portrait.StartTrembling();
    player.Step(3);
    EXPECT_NE(position, (Vec2{5, 7}));
    portrait.StopTrembling();
    EXPECT_EQ(position, (Vec2{5, 7}));
}

}  // namespace

}  // namespace afterhours
