/*
 * Works the ready-made widgets by pointer, wheel, keys and typed text, and checks their values,
 * looks and notifications. Handlers collect what they are told in a list, so a notification too
 * many fails as surely as a missing one. Typed text is injected without a frame of its own, so the
 * Step or Press after it decides what arrives together.
 */
#include "ScreenTest.h"
#include "engine/core/Strings.h"

namespace afterhours {
namespace {

using testing::ElementsAre;

class WidgetTest : public ScreenTest {
protected:
    // Runs no frame: text followed by Press reaches the field in the same frame as the key, which
    // the composition test depends on.
    void Type(Kind kind, std::string text) {
        InputEvent event;
        event.kind = kind;
        event.text = std::move(text);
        Input::Inject(event);
    }
};

TEST_F(WidgetTest, AGroupKeepsExactlyOneToggleOn) {
    Show(R"(
    - name: Modes
      components: {ToggleGroup: {}, VerticalLayout: {}}
      children:
        - {name: Slow, template: ui/toggle, set: {Toggle.group: "@Modes", Toggle.isOn: true}}
        - {name: Fast, template: ui/tab, set: {Toggle.group: "@Modes"}})");
    std::string heard;
    for (std::string name : {"Slow", "Fast"}) {
        // The name is captured by copy, since the loop's own ends with each round.
        Named<Toggle>(name).onChanged.Subscribe(&Named(name), [&, name](bool on) { heard += (on ? "+" : "-") + name; });
    }
    Tap(At("Fast"));
    // The second tap finds Fast already on. It neither turns it off nor notifies, so heard has
    // only one change, with the old toggle going off before the new one comes on.
    Tap(At("Fast"));
    EXPECT_TRUE(Named("Fast").FindChild("Mark")->IsActive());
    // Still turns Fast off, but tells nobody.
    Named<Toggle>("Slow").SetOnWithoutNotify(true);
    EXPECT_EQ(heard, "-Slow+Fast");
    EXPECT_FALSE(Named<Toggle>("Fast").IsOn());
}

TEST_F(WidgetTest, ASliderFollowsThePointerWithinItsRange) {
    Show("\n    - {name: Volume, template: ui/slider, set: {Slider.maxValue: 10, Slider.wholeNumbers: true}}");
    std::vector<float> heard;
    auto& slider = Named<Slider>("Volume");
    slider.onChanged.Subscribe(&slider, [&](float value) { heard.push_back(value); });
    Send(Kind::PointerDown, At("Volume"));
    // No move is sent before the release, yet the value follows to the release point, far past the
    // right end, and stops at 10. The press in the middle gave 5.
    Send(Kind::PointerUp, {1900, 10});
    // Held to the minimum, so the handle stands at the left end of its travel; the tap on the
    // disabled slider leaves it there.
    slider.SetValueWithoutNotify(-3);
    slider.interactable = false;
    Tap(At("Volume"));
    EXPECT_THAT(heard, ElementsAre(5, 10));
    EXPECT_FLOAT_EQ(At("Handle").x, BoundsOf("Travel").min.x);
}

TEST_F(WidgetTest, ADropdownOpensOnScreenChoosesAndIsDismissed) {
    Show("\n    - {name: Rate, template: ui/dropdown, at: [0, -440], set: {Dropdown.options: [甲, 乙, 丙]}}");
    auto& dropdown = Named<Dropdown>("Rate");
    std::vector<int> heard;
    dropdown.onChanged.Subscribe(&dropdown, [&](int index) { heard.push_back(index); });
    Tap(At("Rate"));
    // The dropdown sits near the bottom of the screen, so its list has to open above it.
    EXPECT_GE(BoundsOf("List").min.y, BoundsOf("Rate").Max().y);
    Tap(Named("Content").Children().at(2)->GetTransform().WorldBounds().Center());
    EXPECT_EQ(Named<Label>("Caption").text, "丙");
    Tap(At("Rate"));
    // Opening it a second time must not add the rows again.
    EXPECT_EQ(Named("Content").ChildCount(), 3);
    Tap({50, 1000});
    EXPECT_FALSE(Named("Popup").IsActive());

    // Something that is none of the options is shown, and then even the last choice is a change.
    dropdown.ShowUnlisted("丁");
    EXPECT_EQ(Named<Label>("Caption").text, "丁");
    Tap(At("Rate"));
    for (SceneObject* row : Named("Content").Children()) EXPECT_FALSE(row->Get<Toggle>()->IsOn());
    Tap(Named("Content").Children().at(2)->GetTransform().WorldBounds().Center());
    EXPECT_EQ(Named<Label>("Caption").text, "丙");
    EXPECT_THAT(heard, ElementsAre(2, 2));

    dropdown.SetValueWithoutNotify(0);
    EXPECT_EQ(Named<Label>("Caption").text, "甲");
    // -4 is held to 0, which is already the value, so nothing is heard. 9 is held to the last
    // index, 2, and is a change.
    dropdown.SetValue(-4);
    dropdown.SetValue(9);
    EXPECT_EQ(Named<Label>("Caption").text, "丙");
    EXPECT_THAT(heard, ElementsAre(2, 2, 2));
}

TEST_F(WidgetTest, AListScrollsByDragGlideWheelAndBarWithoutClickingItsRows) {
    Show("\n    - {name: List, template: ui/scroll-list}");
    auto& list = Named<ScrollView>("List");
    EXPECT_FALSE(Named("Bar").IsActive());
    for (int row = 0; row < 60; ++row) {
        // The drags below begin on these buttons, so a drag that counted as a click would fail the
        // test here.
        Instantiate(Assets::FindTemplate("ui/button"), list.content)->Get<Button>()->onClick.Subscribe(&list, [] {
            ADD_FAILURE();
        });
    }
    Step();
    Drag(At("List"), At("List") + Vec2{0, 100}, 0);
    // Position is 1 at the top and 0 at the bottom. Dragging the content up lowers it, and after
    // the release it glides on lower still.
    const float released = list.Position(Axis::Y);
    RunFor(3);
    EXPECT_LT(released, 1);
    EXPECT_LT(list.Position(Axis::Y), released);

    // Puts the mouse over the list before the wheel turns. A hundred notches overshoot the top,
    // and the position stops at 1.
    Send(Kind::PointerMove, At("List"));
    InputEvent wheel;
    wheel.kind = Kind::Wheel;
    wheel.notches = {0, 100};
    Input::Inject(wheel);
    Step();
    EXPECT_NEAR(list.Position(Axis::Y), 1, 1e-4);
    Drag(At("Thumb"), At("Thumb") - Vec2{0, 500});
    EXPECT_NEAR(list.Position(Axis::Y), 0, 1e-4);
    // With its rows gone while scrolled to the bottom, the content has to come back to the top of
    // the viewport.
    list.content->Owner().DestroyChildren();
    Step(2);
    EXPECT_NEAR(BoundsOf("Content").Max().y, BoundsOf("Viewport").Max().y, 0.1);
}

TEST_F(WidgetTest, ScrollingToTheBottomSeesNewTextEvenBeforeTheViewIsShown) {
    Show("\n    - {name: History, template: ui/scroll-text, active: false}");
    Named<Label>("Text").text = std::string(40, '\n') + "完";
    Named<ScrollView>("History").ScrollToBottom();
    Named("History").SetActive(true);
    Step();
    EXPECT_NEAR(BoundsOf("Content").min.y, BoundsOf("Viewport").min.y, 0.1);
    Named<Label>("Text").text += "\n又一行";
    // No Step comes between the new text and the check, so the call itself has to take the text's
    // new height into account.
    Named<ScrollView>("History").ScrollToBottom();
    EXPECT_NEAR(BoundsOf("Content").min.y, BoundsOf("Viewport").min.y, 0.1);
}

TEST_F(WidgetTest, AFieldTakesCompositionAndSubmitsOnlyAfterIt) {
    Show("\n    - {name: Nickname, template: ui/field, active: false}");
    auto& field = Named<TextField>("Nickname");
    std::vector<std::string> submitted;
    field.onSubmit.Subscribe(&field, [&](const std::string& text) { submitted.push_back(text); });
    // Asked for while the field is inactive, the focus takes hold once it is shown.
    field.Focus();
    Named("Nickname").SetActive(true);
    Step();
    Type(Kind::Composition, "xiao");
    // During composition Enter submits nothing, and the composed text is on the label but not yet
    // in Text().
    Press(Key::Enter);
    EXPECT_EQ(Named<Label>("Text").text, "xiao");
    EXPECT_EQ(field.Text(), "");
    Type(Kind::Text, "小明");
    // Arrives in the same frame as the committed text and so still belongs to the composition;
    // only the later Enter submits. The Space between them is kept from the rest of the game.
    Press(Key::Enter);
    Press(Key::Space);
    EXPECT_FALSE(Input::WasPressed(Key::Space));
    EXPECT_TRUE(submitted.empty());
    Press(Key::Enter);
    EXPECT_THAT(submitted, ElementsAre("小明"));
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(WidgetTest, TheCandidateWindowFollowsTheCaretThroughComposition) {
    Show("\n    - {name: Nickname, template: ui/field, at: [200, -300]}");
    Tap(At("Nickname"));
    const Rect field = BoundsOf("Nickname");
    std::vector<float> lefts;
    for (const auto& [kind, text] :
         {std::pair{Kind::Composition, "x"}, {Kind::Composition, "xiao"}, {Kind::Text, "小"}}) {
        Type(kind, text);
        Step();
        const Rect caret = Input::TextInputCaret();
        EXPECT_TRUE(field.Contains(caret.Center())) << text;
        EXPECT_NEAR(caret.Center().x, At("Caret").x, 2) << text;
        lefts.push_back(caret.min.x);
    }
    // The caret moves right as the composition grows, and back when the four letters become one
    // character.
    EXPECT_LT(lefts[0], lefts[1]);
    EXPECT_GT(lefts[1], lefts[2]);
}

TEST_F(WidgetTest, AFieldEditsWholeCharactersWithinItsLimit) {
    Show("\n    - {name: Nickname, template: ui/field, set: {TextField.characterLimit: 4}}");
    auto& field = Named<TextField>("Nickname");
    Tap(At("Nickname"));
    // The line break is dropped. A flag and a family each count as one character, so the limit of
    // 4 is reached before the last one.
    Type(Kind::Text, "一\n二🇨🇳👨‍👩‍👧五");
    Step();
    EXPECT_EQ(field.Text(), "一二🇨🇳👨‍👩‍👧");
    // Puts the caret between flag and family. Backspace removes the whole flag, the new flag takes
    // its place, and Delete then removes the family after the caret.
    Press(Key::LeftArrow);
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "一二👨‍👩‍👧");
    Type(Kind::Text, "🇯🇵五");
    Press(Key::Delete);
    EXPECT_EQ(field.Text(), "一二🇯🇵");
    // The second half of a flag joins the first, and so fits.
    Type(Kind::Text, "🇨");
    Step();
    // The text is full, but this half completes a flag already counted. The accented e would be a
    // fifth character and is refused.
    Type(Kind::Text, "🇳e\u0301");
    Step();
    EXPECT_EQ(field.Text(), "一二🇯🇵🇨🇳");
    Tap({10, 10});
    EXPECT_FALSE(field.HasFocus());

    std::vector<std::string> heard;
    field.onChanged.Subscribe(&field, [&](const std::string& text) { heard.push_back(text); });
    field.SetTextWithoutNotify("五六七\n八九");
    EXPECT_EQ(field.Text(), "五六七八");
    // The same text as before, so onChanged stays silent; only the next call is heard.
    field.SetText("五六七八");
    field.SetText("一");
    EXPECT_THAT(heard, ElementsAre("一"));
    Tap(At("Nickname"));
    // Destroying a field that has the focus must also end the text input.
    Destroy(field);
    Step();
    EXPECT_FALSE(Input::IsTextInputActive());
}

// A field's owner may keep less of a line than the field would: the field holds its text to that as it changes, and the
// caret stays where it was in what is kept.
TEST_F(WidgetTest, AFieldHoldsItsTextToItsOwnersRuleAroundTheCaret) {
    Show("\n    - {name: Nickname, template: ui/field}");
    auto& field = Named<TextField>("Nickname");
    field.rule = [](std::string_view text) { return Replace(text, "x", ""); };
    Tap(At("Nickname"));
    Type(Kind::Text, "abxc");
    // Two steps left from the end of abc put the caret after the a.
    Press(Key::LeftArrow);
    Press(Key::LeftArrow);
    EXPECT_EQ(field.Text(), "abc");
    std::vector<std::string> heard;
    field.onChanged.Subscribe(&field, [&](const std::string& text) { heard.push_back(text); });
    Type(Kind::Text, "x");
    Step();
    // The rule also applies to text still being composed: the label shows only the y, before
    // anything is committed.
    Type(Kind::Composition, "xyx");
    Step();
    EXPECT_EQ(Named<Label>("Text").text, "aybc");
    const float caret = At("Caret").x;
    // An empty composition ends the one before; the text committed next has to leave the caret in
    // the same place.
    Type(Kind::Composition, "");
    Type(Kind::Text, "xyx");
    Step();
    EXPECT_EQ(field.Text(), "aybc");
    EXPECT_NEAR(At("Caret").x, caret, 1) << "after the y, as it was while composing";
    Type(Kind::Text, "z");
    Step();
    EXPECT_EQ(field.Text(), "ayzbc");
    EXPECT_THAT(heard, ElementsAre("aybc", "ayzbc")) << "a refused x changes nothing";
    // Text set from code passes through the rule as well.
    field.SetText("xxq");
    EXPECT_EQ(field.Text(), "q");
}

}  // namespace

}  // namespace afterhours
