/*
 * Checks how talks run, how the dialogue canvas types and takes taps, how the room's views change
 * and how news and events get through. The talk tests give a scripted caller a tree of lines,
 * choices and actions; its actions append marks to notes and its end raises talksEnded, so the
 * order and number of steps can be read off afterwards. Much of the rest is about timing, with the
 * player stepping frames or waiting fractions of a second to act in the middle of a fade or a
 * typed line.
 */
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/CharacterStats.h"
#include "game/night/GameEventBus.h"
#include "game/night/door/DoorEvent.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/screens/RoomPanelController.h"
#include "support/NightTest.h"

namespace afterhours {
namespace {

using namespace talk;

// A caller whose talks are whatever the test stores in him. The using-declaration makes AngryThen
// callable from the tests.
class Stranger : public InteractableItemCharacter {
public:
    using InteractableItemCharacter::AngryThen;

    void OnClick() override {}
    // Returns a copy, so the stored script is still there for another knock.
    Talk BuildDoorDialogue(int /*knockCount*/) override { return atDoor; }
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override { return inRoom; }

    Talk atDoor;
    std::optional<RoomDialogueRoot> inRoom;
};

class NightTalkTest : public NightTest {
protected:
    void SetUp() override {
        // Must come first: the scene and the assets used below are only there once the base
        // fixture has started the night.
        NightTest::SetUp();
        stranger = &SceneObject::Create("陌生人").Add<Stranger>();
        stranger->characterDisplayPrefab = Assets::FindTemplate("night/courier-picture");
    }

    void Hear(Talk script) {
        stranger->atDoor = std::move(script);
        stranger->PlayDoorEvent([this] { ++talksEnded; });
    }

    // Captures the mark by value, as the action runs long after this call has returned.
    Talk Note(char mark) {
        return Do([=, this] { notes += mark; });
    }

    // Turns false once the object it points to is destroyed, which the test of the door event
    // relies on for its own sign.
    Ref<Stranger> stranger;
    int talksEnded = 0;
    std::string notes;
};

TEST_F(NightTalkTest, BranchesRejoinUnlessTheyEndAndLaterPartsSeeWhatHappened) {
    // Later builds its line only when the talk gets there, so it sees the mark left by the choice;
    // built up front it would read an empty notes.
    const Talk script{
        Npc("第一句", "第二句"),
        Choice({{"向左", Note('L')}, OnlyIf(false, {"向上"}), {"向右", {Note('R'), End()}}}),
        Later([this] { return Npc("走过了" + notes); }),
        Note('.'),
    };
    Hear(script);
    Play(R"(read
            see "第二句"
            see not "向上"
            tap "向左"
            see "走过了L"
            read)");
    Hear(script);
    Play("read\ntap \"向右\"\nsee @Door");
    // Left adds L, rejoins and adds the dot; right adds R and stops at End, so neither the later
    // line nor a second dot follows.
    EXPECT_EQ(notes, "L.R");
    EXPECT_EQ(talksEnded, 2);
    EXPECT_EQ(stranger->KnockCount(), 2);
}

TEST_F(NightTalkTest, PagesGoRoundAndRound) {
    // Two to a page: 甲 and 乙, then 丙 alone, then round to the first page again, where 甲 can be
    // picked. The question is read anew on each page.
    Hear(PagedChoice(Npc("选谁"), {{"甲", Note('a')}, {"乙"}, {"丙"}}, 2, "换一批", {"算了"}));
    Play(R"(read
            see not "丙"
            tap "换一批"
            read
            see "丙"
            see not "甲"
            tap "换一批"
            read
            tap "甲"
            see @Door)");
    EXPECT_EQ(notes, "a");
}

TEST_F(NightTalkTest, TalksThatNeedNoClickEndByThemselves) {
    player.Allow("没有可选的选项");
    // An empty talk ends within the call itself; no frame passes before the check.
    Hear({});
    EXPECT_EQ(talksEnded, 1);
    Hear({Choice({}), AutoLine("三个字", 1), Note('!')});
    player.Wait(1);
    // After one second the line is still up and the mark behind it must wait; by 1.3 seconds it
    // has moved on. The choice without options is skipped instead of blocking the talk.
    EXPECT_EQ(notes, "");
    player.Wait(0.3f);
    EXPECT_EQ(notes, "!");
    EXPECT_EQ(talksEnded, 2);
}

TEST_F(NightTalkTest, OneClickCompletesALineAndTheNextGoesOnOnce) {
    int calls = 0;
    // At one character a second the nine characters take about eight seconds, so the first tap is
    // sure to come in the middle of the typing.
    NightGameDialogueCanvas::RoomInstance->ShowDialogue("慢慢打出来的一句话", 1, [&] { ++calls; });
    Play("see not @Bag\ntap @Continue");
    EXPECT_TRUE(Target::Text("慢慢打出来的一句话").IsVisible());
    EXPECT_EQ(calls, 0);
    // The first of these taps goes on and calls back; the second comes too late and must not call
    // again.
    Play("tap 960,300\ntap 960,300");
    EXPECT_EQ(calls, 1);
    NightGameDialogueCanvas::RoomInstance->Hide();
    Play("see @Bag");
}

TEST_F(NightTalkTest, ALineIsTypedAtItsSpeedOrACharacterAFrameWithoutOne) {
    NightGameDialogueCanvas& canvas = *NightGameDialogueCanvas::RoomInstance;
    const Label& line = *canvas.Owner().FindChild("Panel/Box/Line")->Get<Label>();
    canvas.ShowDialogue("一二三", 0, {});
    std::vector<std::string> frames;
    // Reads before each step, so the first entry is what ShowDialogue put up at once; the fourth
    // shows that the finished line stays as it is.
    for (int frame = 0; frame < 4; ++frame) {
        frames.push_back(line.text);
        player.Step();
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"一", "一二", "一二三", "一二三"}));

    // At 10 a second, the first character is there at once and the last after two tenths.
    canvas.ShowDialogue("甲乙丙", 10, {});
    EXPECT_EQ(line.text, "甲");
    player.Wait(0.25f);
    EXPECT_EQ(line.text, "甲乙丙");
}

TEST_F(NightTalkTest, AChoiceTakesNoTapUntilItHasFadedIn) {
    NightGameDialogueCanvas& canvas = *NightGameDialogueCanvas::RoomInstance;
    int picked = 0;
    // Picking the first choice puts up the second from inside its own callback.
    canvas.ShowChoices({{"我先说", [&] { canvas.ShowChoices({{"这就来", [&] { ++picked; }}}); }}});
    const Target line = Target::Text("我先说");
    // Waits for a tap point and not just for visible text, because a choice can be seen before it
    // can be tapped.
    player.Await("the player's line", [&] { return line.TapPoint().has_value(); });
    const std::optional<Vec2> spot = line.TapPoint();
    player.TapAt(*spot);
    // The next choice stands where the player's own line stood, under the second tap of a hasty reader.
    player.Wait(0.1f);
    // Makes sure the new choice is on screen already, so that the tap is refused for being early
    // and not for hitting nothing.
    ASSERT_TRUE(Target::Text("这就来").Center());
    player.TapAt(*spot, 0.05f);
    EXPECT_EQ(picked, 0);
    Play("tap \"这就来\"");
    EXPECT_EQ(picked, 1);
}

TEST_F(NightTalkTest, ARoomTalkComesBackToItsMenuUntilItIsLeft) {
    // Leaving the room talk also drops the rest of the branch, so the x must never reach notes.
    const Talk storm{Do([this] { stranger->ExitRoomDialogue(); }), Note('x')};
    // 秘密 needs a mark in notes: it is missing from the first menu and appears after 聊聊 has added
    // its a.
    stranger->inRoom = RoomDialogueRoot{
        .PickIdleLine = AnyOf({"有事吗"}),
        .Options = {{"聊聊", Note('a')}, {"秘密", Note('b'), [this] { return !notes.empty(); }}, {"摔门", storm}},
    };
    stranger->PlayRoomDialogue([this] { ++talksEnded; });
    Play(R"(read
            see not "秘密"
            tap "聊聊"
            read
            tap "秘密"
            read
            tap "摔门"
            see @Bag)");
    stranger->PlayRoomDialogue([this] { ++talksEnded; });
    Play("read\ntap \"（结束对话）\"\nsee @Bag");
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(talksEnded, 2);
}

TEST_F(NightTalkTest, AShakeOnTopOfAShakeLeavesThePictureAsItWas) {
    const Talk anger = stranger->AngryThen({0.4f, 18, 0.5f, 34});
    // The second anger starts 0.2 seconds after the first, while the picture is still moved and
    // tinted. If it took that state as its starting point, the picture would end up displaced or
    // coloured.
    Hear({anger, AutoLine("", 0.2f), anger, Npc("哼")});
    const Image& picture = *stranger->CurrentDisplayInstance()->Get<Image>();
    const Vec2 place = Assets::FindTemplate("night/courier-picture")->GetTransform().anchoredPosition;
    player.Wait(0.45f);
    EXPECT_LT(picture.color.g, 0.9f);
    player.Wait(0.5f);
    EXPECT_EQ(picture.color, Color::White);
    EXPECT_EQ(picture.GetTransform().anchoredPosition, place);
}

TEST_F(NightTalkTest, ADoorEventOfItsOwnSwitchesPicturesAndThenGoes) {
    struct Sign : DoorEvent {
        Talk BuildDialogueTree() override {
            // The key must be registered before the switch that names it is played.
            RegisterImage("sign", image);
            return {SwitchImage("sign", Assets::Find<Picture>("icons/moon")), Npc("晚安")};
        }
        Ref<Image> image;
    };
    const Ref<Sign> sign = &SceneObject::Create("Sign").Add<Sign>();
    // The image sits on the stranger and not on the sign, so it can still be checked after the
    // sign is gone.
    const Ref<Image> image = sign->image = &stranger->Owner().Add<Image>();
    sign->TriggerEvent([this] { ++talksEnded; });
    Play("read\nsee @Door");
    EXPECT_EQ(image->picture->Name(), "icons/moon");
    EXPECT_EQ(talksEnded, 1);
    // The event destroys itself when its talk is over.
    EXPECT_FALSE(sign);
}

TEST_F(NightTalkTest, OfTwoSwitchesInOneFrameOnlyTheSecondHappens) {
    NightGameUIManager::Instance->ShowDialogueCanvas(false, [this] { notes += "door"; });
    NightGameUIManager::Instance->ShowRoomPanelCanvas([this] { notes += "room"; });
    // A switch only takes effect on the next step, which gives the second request time to replace
    // the first; the first one's callback is dropped with it.
    EXPECT_EQ(notes, "");
    player.Step();
    EXPECT_EQ(notes, "room");
}

TEST_F(NightTalkTest, TheViewsWrapAroundAndSurviveAnInterruptedFade) {
    RoomPanelController& panel = *FindFirst<RoomPanelController>();
    // Going back from the door, the first view, leads round to the last one, the washstand.
    Play("tap @PreviousView\nsee \"洗手台\"\ntap @DoorHint\nsee @Door");
    panel.GoToRoom("墨枝");
    player.Wait(0.1f);
    // Hides the panel 0.1 seconds into the change. Shown again, it must stand at view 0 and not be
    // stuck between two views.
    panel.SetRoomPanelVisible(false);
    player.Wait(1);
    panel.SetRoomPanelVisible(true);
    EXPECT_EQ(panel.CurrentRoomIndex(), 0);

    const Value snapshotOnly = Value::ParseJson(R"({"transitionMode": 1})");
    Reader reader;
    Fields::Of(panel).Read(snapshotOnly, reader);
    // An index past the end comes out at the last view, so one step on from there is the door
    // again.
    panel.GoToRoom(99);
    Play("see \"洗手台\"\ntap @NextView\ntap @Door\nsee \"这一刻很安静\"");
}

TEST_F(NightTalkTest, AnItemDroppedWhileTheViewChangesReachesTheStudentDrawnUnderThePointer) {
    RoomPanelController& panel = *FindFirst<RoomPanelController>();
    panel.JumpToRoomImmediate(1);
    std::optional<Vec2> slot;
    std::optional<Vec2> student;
    player.Await("the water and 铁罐", [&] {
        // Both points are taken while view 1 stands still; during a fade 铁罐 might have no tap
        // point to ask for.
        slot = Target::Named("Hotbar/Slot_4").TapPoint();
        student = Target::Named("铁罐/Figure").TapPoint();
        return slot && student;
    });
    using enum RoomPanelTransitionMode;
    const struct {
        RoomPanelTransitionMode mode;
        bool towardHim;  // From the door to 铁罐's view, or back.
        int framesHeld;  // Over him, before the release.
        bool lands;
    } cases[] = {
        {BlackFadeOnly, true, 8, true},    // The door has darkened, and his view is coming up.
        {BlackFadeOnly, false, 0, true},   // His view is darkening, but it is still there.
        {BlackFadeOnly, false, 8, false},  // The door is coming up where he stood.
        {SnapshotOnly, true, 0, true},    {SnapshotOnly, true, 8, true}, {SnapshotOnly, false, 8, false},
    };
    for (const auto& [mode, towardHim, framesHeld, lands] : cases) {
        Reader reader;
        Fields::Of(panel).Read(Value::ParseJson(Format(R"({{"transitionMode": {0}}})", static_cast<int>(mode))),
                               reader);
        panel.JumpToRoomImmediate(towardHim ? 0 : 1);
        // Thirsty again for each case, so that having drunk in an earlier one can't be why he
        // takes no water.
        Student("铁罐").Stats()->SetThirst(1);
        const int before = player.CountInLog("铁罐 接收了 矿泉水");
        Play(towardHim ? "tap @NextView" : "tap @PreviousView");
        Input::InjectPointer(InputEvent::Kind::PointerMove, *slot);
        Input::InjectPointer(InputEvent::Kind::PointerDown, *slot);
        // Carries the water over in eight moves while the view changes; at frame 8 the fraction is
        // 8 / 8 and the pointer is exactly on him.
        for (int frame = 1; frame <= 8; ++frame) {
            player.Step();
            Input::InjectPointer(InputEvent::Kind::PointerMove, Lerp(*slot, *student, frame / 8.0f));
        }
        // The last move was injected after the last step, so one more step is needed to deliver it
        // before the held frames count.
        player.Step(framesHeld + 1);
        // Proves that the release still falls within the change; after it, the case would say
        // nothing about fades.
        ASSERT_TRUE(FindObject("ViewFade", Inactive::Include)->IsActive() ||
                    FindObject("ViewSnapshot", Inactive::Include)->IsActive())
            << "the fade is over";
        Input::InjectPointer(InputEvent::Kind::PointerUp, *student);
        player.Wait(1);
        EXPECT_EQ(player.CountInLog("铁罐 接收了 矿泉水") - before, lands ? 1 : 0)
            << static_cast<int>(mode) << towardHim << framesHeld;
    }
}

TEST_F(NightTalkTest, TheArrowsShowWhoIsWhichWayAndWhatTheyWant) {
    // 铁罐 is one view on from the door, so only that arrow has a marker, and it has no sign while
    // he lacks nothing.
    Play("see @NextView/Marker\nsee not @PreviousView/Marker\nsee not @Marker/Sign");
    CharacterStats& stats = *Student("铁罐").Stats();
    // Both values are low; thirst, the lower one, is shown first, and hunger only once the thirst
    // is stilled.
    stats.SetHunger(2);
    stats.SetThirst(1);
    Play("see @NextView/Sign\ntap @NextView/Marker\nsee \"好渴\"\nsee not @Marker");
    stats.SetThirst(10);
    Play("see \"好饿\"");
    stats.SetHunger(10);
    Play("see not @Sign\ntap @NextView\nsee @PreviousView/Marker");
    Student("铁罐").LeaveRoom();
    Play("see not @Marker");
}

TEST_F(NightTalkTest, MuchNewsStaysLongEnoughToBeRead) {
    // Times are minutes of the day: 1200 is 20:00 and 1215 is 20:15. The round brackets make six
    // messages of the one text.
    NightGameUIManager::Instance->PlayTurnTransition(1200, 1215, std::vector<std::string>(6, "一条消息"));
    Play("see \"一条消息\"\nwait 3");
    EXPECT_TRUE(Target::Text("一条消息").IsVisible());
    Play("see not @TurnChange");
}

TEST_F(NightTalkTest, TheEventBusCallsEachHandlerOnceAndReturnsWhatTheyMadeOfTheEvent) {
    struct Lookout : Object {
        void AddSpot(InstructorSearchCountEvent& event) { ++event.SpotCount; }
        void Cancel(CancelableGameEvent& event) { event.Cancel(); }
    };
    Lookout first;
    auto second = std::make_unique<Lookout>();
    // The first lookout is listed twice but must count once: 2 + 1 + 1 = 4.
    for (Lookout* each : {&first, &first, second.get()}) GameEventBus::Subscribe(each, &Lookout::AddSpot);
    GameEventBus::Subscribe(&first, &Lookout::Cancel);
    EXPECT_EQ(GameEventBus::Publish(InstructorSearchCountEvent(2)).SpotCount, 4);
    // The handler was subscribed for the general cancelable event; publishing a break-in must not
    // reach it.
    EXPECT_FALSE(GameEventBus::Publish(SweeperBreakInEvent{}).Canceled);

    // Destroyed without unsubscribing: the bus must pass over it, and with the first one
    // unsubscribed too the count stays at 2.
    second.reset();
    GameEventBus::Unsubscribe(&first, &Lookout::AddSpot);
    EXPECT_EQ(GameEventBus::Publish(InstructorSearchCountEvent(2)).SpotCount, 2);
}

}  // namespace
}  // namespace afterhours
