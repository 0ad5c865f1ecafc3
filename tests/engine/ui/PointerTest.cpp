/*
 * Sends presses, moves and releases at screen positions and checks who hears of them, in which
 * order, and what hit testing and the Survey report. Listeners write into one string owned by the
 * fixture, so the order of events across several objects can be compared at once. Pointers 0, 1
 * and 2 stand for fingers, which stop hovering when lifted, while the default pointer is the
 * mouse, which stays where it was last sent. The last two tests time presses against a PressGuard,
 * frame by frame, and depend on pauses between their cases.
 */
#include "ScreenTest.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Survey.h"

namespace afterhours {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down all that it hears.
class Listener : public Component, public ClickHandler, public PressHandler, public HoverHandler, public DropHandler {
public:
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnDrop(const PointerEvent& event) override { Note("gets " + event.dragged->Name()); }

    // Writes through the pointer unchecked, so heard must be set before the first event arrives;
    // Listen does that as it adds the component.
    void Note(const std::string& what) { *heard += ObjectName() + " " + what + ", "; }

    std::string* heard = nullptr;
};

// Only the begin and the end are written down, so the moves between them leave no trace in the
// expected strings.
class Draggable : public Listener, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class PointerTest : public ScreenTest {
protected:
    template <class T = Listener>
    void Listen(std::string_view name) {
        Named(name).Add<T>().heard = &heard;
    }

    // Empties the log as it returns it, so each check covers just what happened since the one
    // before.
    std::string Heard() { return std::exchange(heard, ""); }

    // Keeps the order of HitTest, frontmost first.
    static std::vector<std::string> HitsAt(Vec2 position) {
        std::vector<std::string> names;
        for (const SceneObject* hit : HitTest(position)) names.push_back(hit->Name());
        return names;
    }

    // A has no graphic of its own: its child Inner fills it and is what the pointer hits, so
    // whatever A hears has come up from the child. B is hit directly.
    static constexpr const char* TwoBoxes = R"(
    - name: A
      at: [-300, 0]
      size: [200, 200]
      children: [{name: Inner, anchor: stretch, components: {Image: {}}}]
    - {name: B, at: [300, 0], size: [200, 200], components: {Image: {}}})";

    std::string heard;
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameReceiver) {
    Show(TwoBoxes);
    Listen("A");
    Tap(At("A"), 0);
    EXPECT_EQ(Heard(), "A enter, A down, A up, A click, A exit, ");
    // The first move goes a quarter of the 600 between the centres, 150, and is already outside A,
    // whose half width is 100. The release still goes to A, which was pressed, but makes no click.
    Drag(At("A"), At("B"), 0);
    EXPECT_EQ(Heard(), "A enter, A down, A exit, A up, ");
    Send(Kind::PointerDown, At("A"), 0);
    // A cancel ends the press like a release, without the click.
    Send(Kind::PointerCancel, At("A"), 0);
    EXPECT_EQ(Heard(), "A enter, A down, A up, A exit, ");
}

TEST_F(PointerTest, ADragStartsPastTheThresholdCancelsTheClickAndDropsInAnotherScene) {
    Show(TwoBoxes);
    Show("\n    - {name: Bin, at: [0, 400], size: [200, 100], components: {Image: {}}}", "Overlay", 5);
    Listen<Draggable>("A");
    Listen("Bin");
    // One unit short of the threshold the press is still a click, even on something that can be
    // dragged.
    Drag(At("A"), At("A") + Vec2{Pointer::DragThreshold - 1, 0}, 0);
    EXPECT_EQ(Heard(), "A enter, A down, A up, A click, A exit, ");
    // 80 up is past the threshold but within A's half height of 100, so A is dropped on itself.
    // The receiver hears of the drop after the release and before the end of the drag.
    Drag(At("A"), At("A") + Vec2{0, 80}, 0);
    EXPECT_EQ(Heard(), "A enter, A down, A begin, A up, A gets A, A end, A exit, ");
    Drag(At("A"), At("Bin"), 0);
    EXPECT_EQ(Heard(), "A enter, A down, A exit, A begin, Bin enter, A up, Bin gets A, A end, Bin exit, ");
}

TEST_F(PointerTest, EachFingerHasItsOwnPress) {
    Show(TwoBoxes);
    Listen<Draggable>("A");
    Listen("B");
    Send(Kind::PointerDown, At("A"), 0);
    Send(Kind::PointerMove, At("A") + Vec2{50, 0}, 0);
    Tap(At("B"), 1);
    EXPECT_EQ(Heard(), "A enter, A down, A begin, B enter, B down, B up, B click, B exit, ");
    // Lets go in a corner of the screen where nothing lies, so the drag ends without a drop. The
    // tap of finger 1 has not disturbed it.
    Send(Kind::PointerUp, {5, 5}, 0);
    EXPECT_EQ(Heard(), "A exit, A up, A end, ");
}

TEST_F(PointerTest, AStillMouseNoticesWhatMovesUnderIt) {
    Show(TwoBoxes);
    Listen("A");
    Listen("B");
    Send(Kind::PointerMove, At("A"));
    // B is the later sibling and so lies on top once it is moved there. No pointer event is sent
    // after this; hovering has to be found out anew as frames pass.
    Named("B").GetTransform().SetPosition(At("A"));
    RunFor(0.2f);
    EXPECT_EQ(Heard(), "A enter, A exit, B enter, ");
}

// The trigger on Inner takes the press and release, so A hears neither, yet the click goes on to
// A. Enter and exit reach both, the inner one first.
TEST_F(PointerTest, ATriggerHearsPressesAndHoveringAndLetsTheClickPass) {
    Show(TwoBoxes);
    Listen("A");
    auto& trigger = Named("Inner").Add<EventTrigger>();
    for (auto [event, name] : {std::pair{&trigger.onDown, "down"},
                               {&trigger.onUp, "up"},
                               {&trigger.onEnter, "enter"},
                               {&trigger.onExit, "exit"}}) {
        event->Subscribe(&trigger,
                         [this, name = std::string(name)](const PointerEvent&) { heard += "Inner " + name + ", "; });
    }
    Tap(At("A"), 0);
    EXPECT_EQ(Heard(), "Inner enter, A enter, Inner down, Inner up, A click, Inner exit, A exit, ");
}

TEST_F(PointerTest, AButtonLooksHoveredPressedOrDisabledByEveryPointerOverIt) {
    Show("\n    - {name: Go, template: ui/button}");
    const Button& button = Named<Button>("Go");
    // A button may tint another graphic than its own; without a target, its own is the face.
    const Graphic& face = button.target ? *button.target : *button.Get<Graphic>();
    const auto look = [&] {
        const Color tint = button.TintOf(face);
        return tint == button.hoverTint      ? "hovered"
               : tint == button.pressedTint  ? "pressed"
               : tint == button.disabledTint ? "disabled"
               : tint == button.normalTint   ? "normal"
                                             : "?";
    };
    std::vector<std::string> looks{look()};
    Send(Kind::PointerMove, At("Go"));
    looks.push_back(look());
    Send(Kind::PointerDown, At("Go"));
    looks.push_back(look());
    // Still held, but no longer over the button, so the pressed look goes.
    Send(Kind::PointerMove, {10, 10});
    looks.push_back(look());
    Send(Kind::PointerUp, {10, 10});
    // The mouse is away at {10, 10}, so only the fingers count from here: with one of two lifted
    // the button still looks pressed, and with both gone it is normal rather than hovered.
    Send(Kind::PointerDown, At("Go"), 0);
    Send(Kind::PointerDown, At("Go"), 1);
    Send(Kind::PointerUp, At("Go"), 0);
    looks.push_back(look());
    Send(Kind::PointerUp, At("Go"), 1);
    looks.push_back(look());
    Named<Button>("Go").interactable = false;
    looks.push_back(look());
    EXPECT_THAT(looks, ElementsAre("normal", "hovered", "pressed", "normal", "pressed", "normal", "disabled"));
}

// Covers a button that is gone before its click handler returns and one that is marked twice and
// goes later. In both forms the second tap must find nothing to click.
TEST_F(PointerTest, AButtonMayDestroyItselfInItsClick) {
    const std::pair<std::string, void (*)(SceneObject&)> forms[] = {
        {"AtOnce", [](SceneObject& self) { DestroyNow(self); }},
        {"TwiceAtTheEndOfTheFrame",
         [](SceneObject& self) {
             Destroy(&self);
             Destroy(&self);
         }},
    };
    for (const auto& [form, destroy] : forms) {
        SCOPED_TRACE(form);
        Show("\n    - {name: Once, template: ui/button}", form);
        // Taken while the button exists, since the second tap comes after it is gone.
        const Vec2 position = At("Once");
        int clicks = 0;
        // Subscribes the scene's root, which outlives the button.
        Named<Button>("Once").onClick.Subscribe(&Named(form), [&, destroy] {
            ++clicks;
            destroy(Named("Once"));
        });
        Tap(position);
        Tap(position);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(FindObject("Once"), nullptr);
    }
}

// Sorting goes by canvas order first, Popup 9, Over 5, the Screen 0, and within a canvas the later
// sibling is in front. A scale of -1 does not keep Over from being hit.
TEST_F(PointerTest, HitsAreSortedAcrossCanvasesAndRespectClipsAndTurns) {
    Show("\n    - {name: Over, size: [100, 100], scale: [-1, 1], components: {Image: {}}}", "Overlay", 5);
    Show(R"(
    - {name: Bar, size: [600, 20], rotation: 90, components: {Image: {}}}
    - name: Window
      size: [100, 100]
      components: {ClipRect: {}}
      children:
        - {name: Popup, size: [300, 300], components: {Image: {}, Canvas: {overrideSorting: true, sortingOrder: 9}}}
        - {name: Clipped, size: [300, 300], components: {Image: {}}})");
    EXPECT_THAT(HitsAt(ScreenSize / 2), ElementsAre("Popup", "Over", "Clipped", "Bar"));
    // 100 to the right is outside the Window's half width of 50 but inside the 150 of its
    // children: Clipped is cut off there, while Popup, with a canvas of its own, is not.
    EXPECT_THAT(HitsAt(ScreenSize / 2 + Vec2{100, 0}), ElementsAre("Popup"));
    // Turned by 90 degrees, the Bar reaches 300 up and down and only 10 to either side.
    EXPECT_THAT(HitsAt(ScreenSize / 2 + Vec2{0, 250}), ElementsAre("Bar"));
    // Popup's nested canvas goes with the one around it.
    Named<Canvas>("Screen").SetEnabled(false);
    EXPECT_THAT(HitsAt(ScreenSize / 2), ElementsAre("Over"));
}

TEST_F(PointerTest, AWorldCanvasIsHitThroughTheCameraAndBehindTheScreen) {
    Show("\n    - {name: Hud, anchor: stretch, components: {Image: {}}}");
    LoadScene(R"(
- {name: Eye, at: [10, 0], components: {Camera: {orthographicSize: 5}}}
- {name: Sign, at: [12, 0], size: [100, 100], scale: 0.01, components: {Canvas: {worldSpace: true, sortingOrder: 9}, Image: {}}}
)");
    // The camera shows 5 units above and below its centre, and 216 pixels are the 2 units from Eye
    // to Sign, so a unit is 108 pixels. The Sign is 100 * 0.01 = 1 unit wide, 54 pixels to either
    // side: 60 further misses it, and 27 is a quarter of a unit, 25 in its own coordinates. Its
    // order of 9 does not lift it above the Hud.
    const Vec2 onSign = ScreenSize / 2 + Vec2{216, 0};
    EXPECT_THAT(HitsAt(onSign), ElementsAre("Hud", "Sign"));
    EXPECT_THAT(HitsAt(onSign + Vec2{60, 0}), ElementsAre("Hud"));
    EXPECT_NEAR(ScreenToLocal(Named("Sign").GetTransform(), onSign + Vec2{27, 0}).x, 25, 0.01);
}

TEST_F(PointerTest, AnAlphaThresholdLetsThePointerThroughEmptyCorners) {
    Show("\n    - {name: Disc, size: [200, 200], components: {Image: {picture: ui/circle, alphaHitThreshold: 0.5}}}");
    // 80 from the centre is inside the circle's radius of 100. The point at {90, 90} is about 127
    // away, outside the circle though still inside the square.
    EXPECT_THAT(HitsAt(At("Disc") + Vec2{80, 0}), ElementsAre("Disc"));
    EXPECT_THAT(HitsAt(At("Disc") + Vec2{90, 90}), IsEmpty());
}

TEST_F(PointerTest, GroupsHandDownAlphaInteractionAndBlocking) {
    Show(R"(
    - name: Outer
      components: {CanvasGroup: {}}
      children: [{name: Go, template: ui/button, components: {CanvasGroup: {}}, set: {Label.text: <b>走</b>}}])");
    auto& outer = Named<CanvasGroup>("Outer");
    int clicks = 0;
    Named<Button>("Go").onClick.Subscribe(&outer, [&] { ++clicks; });
    // Taps and hands back the clicks since the last call, leaving the count at zero for the next.
    // The tap also leaves the mouse over Go, which IsPointerOverUi relies on below.
    const auto clicksNow = [&] {
        Tap(At("Go"));
        return std::exchange(clicks, 0);
    };

    // Alpha hides the label from the Survey but does not stop the click; that takes interactable.
    // Even then the group blocks the pointer, until blocksPointer is off as well.
    outer.alpha = 0;
    EXPECT_EQ(clicksNow(), 1);
    EXPECT_THAT(Survey::Labels(), IsEmpty());
    outer.interactable = false;
    EXPECT_EQ(clicksNow(), 0);
    EXPECT_TRUE(IsPointerOverUi());
    outer.blocksPointer = false;
    EXPECT_FALSE(IsPointerOverUi());
    // Cuts Go off from all three settings of Outer at once, so it can be clicked and its label is
    // seen again, without the markup.
    Named<CanvasGroup>("Go").ignoreParentGroups = true;
    EXPECT_EQ(clicksNow(), 1);
    EXPECT_THAT(Survey::Labels(), ElementsAre(testing::Field(&Survey::SeenLabel::text, "走")));
}

TEST_F(PointerTest, TheSurveyOffersOnlyWhatCanBeReached) {
    Show(R"(
    - {name: Behind, template: ui/button, at: [0, 400]}
    - {name: Ask, template: ui/dialog, set: {Cancel/Button.interactable: false}})");
    // Behind is covered by the dialog and Cancel is not interactable, which leaves Confirm.
    EXPECT_THAT(Survey::TapTargets(), ElementsAre(testing::Field(&Survey::TapTarget::object, &Named("Confirm"))));
    EXPECT_FALSE(Survey::FindTapPoint(Named("Behind")));
    Named("Ask").SetActive(false);
    // Asks about the button's label rather than the button, so a child inside a button has a tap
    // point too.
    EXPECT_TRUE(Survey::FindTapPoint(*Named("Behind").FindChild("Label")));
}

// A panel that comes up where the player keeps clicking: neither a press from before it was there nor one in the
// quarter of a second after works its button, whether by mouse or finger, and the time scale does not shorten that.
TEST_F(PointerTest, AGuardedPanelTakesNoPressFromBeforeItWasShownNorJustAfter) {
    Show(R"(
    - name: Panel
      active: false
      components: {PressGuard: {}}
      children: [{name: Pick, template: ui/button}]
    - {name: Loose, template: ui/button, at: [0, 300]})");
    int picks = 0;
    Named<Button>("Pick").onClick.Subscribe(&Named("Pick"), [&] { ++picks; });
    // A quarter of a second measured in scaled time would last 2.5 real seconds here.
    Time::SetScale(0.1f);
    struct Case {
        const char* what;
        int pointer;
        float pressedAfterShown;  // Before, if negative.
        int picks;
    };
    for (const Case& each : {
             Case{"a mouse press from before", MousePointer, -0.2f, 0},
             Case{"a finger from before", 1, -0.2f, 0},
             Case{"a mouse press just after", MousePointer, 0.1f, 0},
             Case{"a finger just after", 1, 0.2f, 0},
             Case{"a mouse press once settled", MousePointer, 0.3f, 1},
             Case{"a finger once settled", 1, 0.3f, 1},
         }) {
        SCOPED_TRACE(each.what);
        picks = 0;
        // Hides the panel and waits a second, so that the presses of one case cannot hold up the
        // next.
        Named("Panel").SetActive(false);
        RunFor(1);
        if (each.pressedAfterShown < 0) {
            // Held on what lay there before, and let go over the button.
            Send(Kind::PointerDown, At("Pick"), each.pointer);
            RunFor(-each.pressedAfterShown);
            Named("Panel").SetActive(true);
            // Longer than the guard's quarter of a second, so the release is refused only because
            // its press began before the panel was shown.
            RunFor(0.5f);
        } else {
            Named("Panel").SetActive(true);
            EXPECT_FALSE(Survey::FindTapPoint(Named("Pick")));
            RunFor(each.pressedAfterShown);
            Send(Kind::PointerDown, At("Pick"), each.pointer);
        }
        Send(Kind::PointerUp, At("Pick"), each.pointer);
        EXPECT_EQ(picks, each.picks);
    }
    EXPECT_TRUE(Survey::FindTapPoint(Named("Pick")));
    // Nothing else is held up.
    int loose = 0;
    Named<Button>("Loose").onClick.Subscribe(&Named("Loose"), [&] { ++loose; });
    // Hidden and shown again like the Panel, but with no PressGuard, so the tap that follows
    // counts at once.
    Named("Loose").SetActive(false);
    Named("Loose").SetActive(true);
    Tap(At("Loose"));
    EXPECT_EQ(loose, 1);
}

// The player clicks on through the lines, and the click that ends the last one brings up a choice under the pointer.
// However long such a run of presses goes on, by mouse or fingers, on the choice or beside it, and however unevenly a
// hand spaces them, it chooses nothing, and the choice looks so; after a reader's pause a single click chooses at once,
// as the test player sees. The look turns once, from waiting to ready, and never back.
TEST_F(PointerTest, AGuardedPanelTakesNoPressUntilTheClickingPauses) {
    Show(R"(
    - {name: Line, anchor: stretch, components: {Image: {color: clear}, Button: {}}}
    - name: Panel
      active: false
      components: {PressGuard: {}}
      children: [{name: Pick, template: ui/button}])");
    constexpr int LastLine = 4;
    constexpr int Presses = 24;
    constexpr float ReadersPause = 1;
    constexpr float Third = 1.f / 3;
    int lines = 0;
    int picks = 0;
    // Line fills the screen, so while the panel is hidden a press at Pick's place lands on it and
    // counts as a line. Comparing with == shows the panel once in a run, even if later presses
    // still reach Line.
    Named<Button>("Line").onClick.Subscribe(&Named("Line"), [&] {
        if (++lines == LastLine) Named("Panel").SetActive(true);
    });
    const Button& pick = Named<Button>("Pick");
    Named<Button>("Pick").onClick.Subscribe(&Named("Pick"), [&] { ++picks; });
    const Vec2 beside = At("Pick") + Vec2{0, 300};
    const Graphic& face = *pick.Get<Graphic>();
    std::vector<std::string> looks;
    // Goes frame by frame and notes the look only when it differs from the last one noted. A
    // flicker would thus add entries, and a list of just waiting and ready proves a single change.
    const auto passFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            if (!Named("Panel").IsActiveSelf()) continue;
            const Color tint = pick.TintOf(face);
            const char* look = tint == pick.disabledTint && pick.Opacity() == pick.disabledAlpha ? "waiting" : "ready";
            if (looks.empty() || looks.back() != look) looks.emplace_back(look);
        }
    };
    struct Case {
        const char* what;
        float every;          // Seconds from one press to the next, on average.
        float uneven;         // How far a gap may stray from that, as a part of it.
        std::vector<int> by;  // The pointers, taking turns.
        int besideUntil;      // The presses that land beside the choice, from the first.
    };
    // A fixed seed makes the gaps the same on each run. The cases share the generator, so adding
    // or moving one changes the order of gaps in those after it.
    RandomGenerator random(11);
    for (const Case& each : {
             Case{"the mouse ten times a second", 0.1f, 0, {MousePointer}, 0},
             Case{"the mouse four times a second", 0.25f, 0, {MousePointer}, 0},
             Case{"a finger four times a second", 0.25f, 0, {1}, 0},
             Case{"two fingers taking turns", 0.1f, 0, {1, 2}, 0},
             Case{"the mouse beside the choice, then on it", 0.1f, 0, {MousePointer}, LastLine + 8},
             Case{"a finger beside the choice, then on it", 0.25f, 0, {1}, LastLine + 4},
             Case{"a hand at a tenth of a second, unevenly", 0.1f, Third, {MousePointer}, 0},
             Case{"a hand at a quarter of a second, unevenly", 0.25f, Third, {MousePointer}, 0},
             Case{"a hand at 0.35 s, unevenly", 0.35f, Third, {MousePointer}, 0},
             Case{"a hand at 0.45 s, unevenly", 0.45f, Third, {MousePointer}, 0},
             Case{"a finger at 0.45 s, unevenly, beside and then on", 0.45f, Third, {1}, LastLine + 2},
         }) {
        SCOPED_TRACE(each.what);
        Named("Panel").SetActive(false);
        lines = picks = 0;
        looks.clear();
        RunFor(ReadersPause);
        // From the shortest gap to the longest that the hand makes, in an order of its own.
        std::vector<float> gaps;
        // The factor runs evenly from 1 - uneven to 1 + uneven over the 23 gaps: at 0.45 s and a
        // third, from 0.3 to 0.6 s. The longest gap has to stay below ReadersPause, or the choice
        // would rightly become ready in the middle of the run.
        for (int gap = 0; gap < Presses - 1; ++gap)
            gaps.push_back(each.every * (1 + each.uneven * Lerp(-1.f, 1.f, gap / float(Presses - 2))));
        random.Shuffle(gaps);
        for (int press = 0; press < Presses; ++press) {
            const int pointer = each.by[press % each.by.size()];
            const Vec2 at = press < each.besideUntil ? beside : At("Pick");
            Send(Kind::PointerDown, at, pointer);
            Send(Kind::PointerUp, at, pointer);
            // The two Sends have each taken a frame, which is subtracted from the gap. No gap
            // follows the last press, so the checks below see the choice right after it.
            if (press < Presses - 1) passFrames(RoundToInt(gaps[press] / FrameTime) - 2);
        }
        // Without a visible panel, zero picks would prove nothing.
        ASSERT_TRUE(Named("Panel").IsActiveSelf());
        EXPECT_EQ(picks, 0);
        EXPECT_FALSE(Survey::FindTapPoint(Named("Pick")));
        EXPECT_TRUE(Survey::IsSettling());
        passFrames(RoundToInt(ReadersPause / FrameTime));
        EXPECT_TRUE(Survey::FindTapPoint(Named("Pick")));
        EXPECT_FALSE(Survey::IsSettling());
        Tap(At("Pick"), each.by.front());
        EXPECT_EQ(picks, 1);
        EXPECT_THAT(looks, ElementsAre("waiting", "ready"));
    }
}

}  // namespace

}  // namespace afterhours
