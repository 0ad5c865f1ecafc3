/*
 * Plays small stories, written as scripts or built in code, and checks what the player sees, what
 * the history keeps and when a story hands back. NewGraph() makes a graph, Start() plays it, and
 * its end adds to the fixture's ends. Play() then acts on the screen as a player would, while
 * Runtime() and Screen() reach the story and dialogue managers directly. The last two tests use
 * the real run and the night instead, where a story is a step or lies over the game.
 */
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/night/NightGameManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/NewAchievementManager.h"
#include "game/run/GameFlowManager.h"
#include "game/story/BoolVariableManager.h"
#include "game/story/CharacterPortrait.h"
#include "game/story/CodeBasedNodeGraph.h"
#include "game/story/GraphTransitionController.h"
#include "game/story/StoryTest.h"
#include "support/HardTexts.h"
#include "support/Ink.h"

namespace afterhours {
namespace {

using StoryGraphTest = StoryTest;
using testing::ElementsAre;

// Here each line is a node: its id in brackets, the speaker, the text, and after the arrow the
// node that follows. A node without an arrow ends the story.
const std::string TwoLines = "[a] 我：第一句 -> b\n[b] 我：第二句";
const std::string ThreeLines = "[a] 我：第一句 -> b\n[b] 我：第二句 -> c\n[c] 我：第三句";
// The flag starts out false, so the first pass goes to no. The first option there sets the flag
// and leads back to a, and the second pass goes to yes. The other option asks for the very flag
// that would have led past this choice, so it stays hidden.
const std::string Branching = R"(
[a] 旁白：开场 -> test
[test] #IF# looked_back == true -> yes | no
[yes] 旁白：看见了 -> yesChoice
[yesChoice] #CHOICE#：问
- 追上去 -> end
[no] 旁白：没看见 -> noChoice
[noChoice] #CHOICE#：问
- 再看看 -> a [set:looked_back=true]
- 知情者才能选 -> end [if:looked_back==true]
[end] 旁白：完)";

class SnackStory final : public CodeBasedNodeGraph {
public:
    std::vector<std::string> done;

private:
    // The node leave is built first because two options lead to it, which is how the branches meet
    // again. EvenWhenSkipped() marks the action just before it: plan and verdict still run in a
    // skip, pan and flourish do not. The action without a function must be passed over, and the
    // option without a node ends the story. The line 就一口 names no picture and so keeps the one
    // before it. Head() gives the first node of the chain, not the choice at its end.
    CodeNode* BuildStoryTree() override {
        const auto note = [this](const char* what) { return [this, what] { done.emplace_back(what); }; };
        CodeNode& leave = NewDialogue("我", "走了").Do("", note("verdict")).EvenWhenSkipped().Do("", note("flourish"));
        return NewDialogue("楚侯", "来一口", "旁白")
            .Do("", note("plan"))
            .EvenWhenSkipped()
            .Do("", note("pan"))
            .Action("空", nullptr)
            .Say("楚侯", "就一口")
            .Choose("给不给？", {{"给他", NewDialogue("我", "拿去").Then(leave)}, {"不给", leave}, {"跑", nullptr}})
            .Head();
    }
};

// Changed by hand, as a scene may: its second option has no node to lead to.
class LooseChoiceStory final : public CodeBasedNodeGraph {
    CodeNode* BuildStoryTree() override {
        CodeNode& choice = NewChoices("选吧", {{"留下", NewDialogue("楚侯", "好")}});
        choice.choiceTexts.push_back("走");
        return &choice;
    }
};

std::string ShownLine() {
    return FindObject("Line", Inactive::Include)->Get<Label>()->text;
}

// Call it only while a SnackStory is the current graph, as the cast does not check. A graph stays
// current after its end, so the list can still be read then.
std::vector<std::string>& Done() {
    return static_cast<SnackStory*>(NewStoryManager::Instance->CurrentGraphInstance())->done;
}

std::vector<std::string> ShownPortraits() {
    std::vector<std::string> keys;
    for (CharacterPortrait* portrait : NewStoryManager::Instance->CurrentGraphInstance()->AllPortraits()) {
        if (portrait->Get<CanvasGroup>()->alpha > 0) keys.push_back(portrait->CharacterKey());
    }
    return keys;
}

TEST_F(StoryGraphTest, OptionsReadAndWriteFlagsAndConditionsFollowThem) {
    Start(NewGraph(Branching));
    Play("read\nsee \"没看见\"\nsee not \"知情者\"\ntap \"再看看\"\nwait 0.1\nread\ntap \"追上去\"\nwait 0.1\nread");
    EXPECT_TRUE(BoolVariableManager::Shipped()->GetValue("looked_back"));
    EXPECT_EQ(Screen().History().GetHistoryContent(), "旁白: 开场\n旁白: 没看见\n旁白: 开场\n旁白: 看见了\n旁白: 完\n");
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryGraphTest, ASkipTakesTheBranchThatTheFlagWould) {
    Start(NewGraph(Branching));
    EXPECT_TRUE(Runtime().SkipToNextChoiceOrEnd());
    Play("see \"再看看\"");
    // The opening was skipped without an entry, while the line just before the choice was still
    // shown and recorded. At the choice there is nothing left to skip, hence the false that
    // follows.
    EXPECT_EQ(Screen().History().GetHistoryContent(), "旁白: 没看见\n");
    EXPECT_FALSE(Runtime().SkipToNextChoiceOrEnd());
}

TEST_F(StoryGraphTest, ASkipStopsTheLineThatAnInstantNodeHandedOverTo) {
    Start(NewGraph("[s] #AUDIO#<sounds/pop>：啵 -> a\n" + TwoLines));
    Runtime().SkipToNextChoiceOrEnd();
    // The skip has already ended the story, so a late continue must neither bring the line back
    // nor call back a second time.
    Screen().TriggerDialogueContinue();
    player.Wait(1);
    EXPECT_THAT(ShownPortraits(), testing::IsEmpty());
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryGraphTest, TheSkipButtonIsDimmedWhileItCanDoNothing) {
    // Typing the long second line takes a while, which leaves frames in which the skip is under
    // way but the choice is not yet up.
    Start(
        NewGraph("[a] 旁白：开场 -> b\n[b] 旁白：这一句要慢慢说完，才轮得到选项 -> c\n[c] #CHOICE#：问\n- 好 -> d\n"
                 "[d] 旁白：完"));
    const Button& skip = *FindObject("Skip")->Get<Button>();
    player.Step();
    EXPECT_TRUE(skip.interactable);
    Play("tap @Skip\ntap \"确定跳过\"");
    player.Step();
    ASSERT_TRUE(DialogueUIManager::ShouldAutoAdvanceForStorySkip());
    EXPECT_FALSE(skip.interactable) << "on the way to the choice";
    Play("see \"好\"");
    EXPECT_FALSE(skip.interactable) << "at the choice";
    Play("tap \"好\"\nsee \"完\"");
    EXPECT_TRUE(skip.interactable);
}

// The middle one of three options comes up where the player clicks on through the lines: clicks that go on four times a
// second, as they did through the line, do not choose it, however long they go on; one after a pause does.
TEST_F(StoryGraphTest, AChoiceTakesNoClickMeantForTheLineBefore) {
    Start(
        NewGraph("[a] 我：快走 -> q\n[q] #CHOICE#：走哪边？\n- 左边 -> l\n- 中间 -> m\n- 右边 -> r\n[l] 我：往左\n"
                 "[m] 我：直直地走了过去\n[r] 我：往右"));
    const Target next = Target::Tagged("Continue");
    const Target middle = Target::Text("中间");
    player.Await("the line's prompt", [&] { return next.TapPoint().has_value(); });
    player.TapAt(*next.TapPoint());
    player.Await("the choice", [&] { return middle.IsVisible(); });
    for (int press = 0; press < 12; ++press) {
        player.TapAt(*middle.Center());
        // Two frames are taken off for the tap itself, so that taps come a quarter of a second
        // apart: at 60 frames a second the wait is 0.25 - 0.033, about 0.217 seconds.
        player.Wait(0.25f - 2.f / static_cast<float>(player.Options().framesPerSecond));
    }
    EXPECT_TRUE(Screen().IsChoicePanelVisible());
    // The loop has already waited about 0.25 seconds since its last tap, so this makes the pause
    // half a second.
    player.Wait(0.5f - 0.25f);
    Play("tap \"中间\"\nsee \"直直地\"");
}

TEST_F(StoryGraphTest, AStepIsReportedOnceAndOnlyAfterItsCard) {
    player.Allow("[GameFlow]");
    // Starting at b leaves the first line out of the history. The graph appears between 0.9 and
    // 1.5 seconds after the start, and the report comes between 2.4 and 3.4 seconds after the last
    // line was clicked away.
    Runtime().StartGraph(&NewGraph(TwoLines), "b");
    player.Wait(0.9f);
    EXPECT_FALSE(Runtime().CurrentGraphInstance());
    player.Wait(0.6f);
    EXPECT_EQ(Screen().History().GetHistoryContent(), "我: 第二句\n");
    Screen().TriggerDialogueContinue();
    player.Wait(2.4f);
    EXPECT_EQ(player.CountInLog("正式通知 Flow 推进"), 0);
    player.Wait(1);
    EXPECT_EQ(player.CountInLog("正式通知 Flow 推进"), 1);
}

TEST_F(StoryGraphTest, AGraphThatCannotStartStillHandsBack) {
    player.Allow("没有任何已注册节点");
    player.Allow("[GameFlow]");
    // A graph without nodes has nothing to play, yet the run must move on instead of waiting for
    // an end that cannot come.
    Runtime().StartGraph(&NewGraph());
    Play("see log \"正式通知 Flow 推进\"");
}

// The question pauses auto mode and holds back the prompt, so three ways out of it must each lift
// that: a skip refused because no story plays, a new graph started over the question, and an
// option tapped while it is open. The final read needs the prompt to get to the end.
TEST_F(StoryGraphTest, LinesGetTheirPromptHoweverTheSkipQuestionWentAway) {
    player.Allow("当前没有可跳过的剧情");
    Screen().OnSkipButtonClicked();
    Screen().OnConfirmSkipClicked();
    EXPECT_FALSE(Screen().IsAutoDialoguePaused()) << "a refused skip";

    Start(NewGraph(TwoLines));
    Screen().OnSkipButtonClicked();
    Start(NewGraph("[s] #ANIM#<快门闪光>：闪 -> c\n[c] #CHOICE#：问\n- 好 -> a\n" + TwoLines));
    EXPECT_FALSE(Screen().IsAutoDialoguePaused()) << "another graph";

    Screen().OnSkipButtonClicked();
    Play("tap @choice\nwait 0.1\nread");
    EXPECT_EQ(ends, 1) << "a choice";
}

TEST_F(StoryGraphTest, AutoModeWaitsTwoSecondsAndGivesTheLineBackWhenSwitchedOff) {
    Screen().SetAutoDialogueEnabled(true);
    Start(NewGraph(TwoLines));
    // The two seconds count from the end of the typing, so at 2 seconds the story is still at a,
    // and by 2.5 it is at b.
    player.Wait(2);
    EXPECT_EQ(Runtime().CurrentNode()->originalTextId, "a");
    player.Wait(0.5f);
    EXPECT_EQ(Runtime().CurrentNode()->originalTextId, "b");
    Screen().SetAutoDialogueEnabled(false);
    player.Wait(5);
    EXPECT_EQ(ends, 0);
    Play("tap @Continue\nwait 0.1");
    EXPECT_EQ(ends, 1);
}

// Every way in which a story comes up behind its title card, with auto mode on before the card or switched on under
// it: the first line is typed behind the card and waits its turn from the moment that the card has gone.
TEST_F(StoryGraphTest, AutoModeGivesTheFirstLineItsWaitOnceTheCardHasGone) {
    player.Allow("[GameFlow]");
    const std::pair<std::string, std::function<void()>> ways[] = {
        {"a step", [this] { Runtime().StartGraph(&NewGraph(ThreeLines)); }},
        {"a story by itself", [this] { Runtime().PlayGraph(&NewGraph(ThreeLines), "", true, CountEnd()); }},
        {"a story resumed", [] { Runtime().ResumeFromGameplay("a"); }},
        {"an entry of the list", [] { Runtime().JumpToGraph(0); }},
        {"a chapter by name", [] { Runtime().LoadAndStartGraphByName("抵达酒店", "", true); }},
    };
    const GraphTransitionController& card = *GraphTransitionController::Instance;
    for (const bool underTheCard : {false, true}) {
        for (const auto& [way, start] : ways) {
            SCOPED_TRACE(way + (underTheCard ? ", switched on under the card" : ""));
            Screen().SetAutoDialogueEnabled(!underTheCard);
            const NodeGraphComponent* before = Runtime().CurrentGraphInstance();
            start();
            player.Await("the first line behind the card", [&] {
                return Runtime().CurrentGraphInstance() != before && !Screen().IsTyping() && !ShownLine().empty();
            });
            ASSERT_TRUE(card.IsTransitioning());
            const std::string first = ShownLine();
            if (underTheCard) Screen().SetAutoDialogueEnabled(true);
            player.Await("the card to go", [&] { return !card.IsTransitioning(); });
            EXPECT_EQ(ShownLine(), first);
            // After a card the wait is three seconds, auto mode's two and one more. At 2.5 the
            // first line still stands; at 3.5 it has given way.
            player.Wait(2.5f);
            EXPECT_EQ(ShownLine(), first);
            player.Wait(1);
            EXPECT_NE(ShownLine(), first) << "auto mode reads on";
        }
    }
}

TEST_F(StoryGraphTest, ANicknameIsDrawnAsItWasTyped) {
    player.Allow("sessionId");
    GameFlowManager::Instance->RestoreNickname("<b>阿呆");
    Start(NewGraph(TwoLines));
    Play("see \"<b>阿呆\"\nwait 1\ntap \"历史\"\nsee \"<b>阿呆: 第一句\"");
}

TEST_F(StoryGraphTest, TheTypewriterHoldsBackHalfAnEmoji) {
    Label& label = SceneObject::Create("Text").Add<Label>();
    // Ten units a second is one in six frames at 60 frames a second. The emoji takes two UTF-16
    // units, so at the third reading only half of it is due and the text stays as it was: 0, 1, 2
    // and 3 units give the four steps.
    const RoutineHandle typing = label.StartRoutine(Typewrite(&label, "好💰", 10));
    std::vector<std::string> steps;
    for (; typing; player.Step(6)) steps.push_back(label.text);
    EXPECT_THAT(steps, ElementsAre("", "好", "好", "好💰"));
}

// Whatever a line or a nickname holds, the screen types it out one whole grapheme after another.
TEST_F(StoryGraphTest, AnyLineAndNicknameAreTypedWithoutCuttingAGrapheme) {
    player.Allow("sessionId");
    for (const std::string& text : HardTexts) {
        GameFlowManager::Instance->RestoreNickname(text);
        // A script is read as UTF-8, and one line is one line.
        const std::string said = ToUtf8(CodePoints(Replace(Replace(text, "\r", ""), "\n", "")));
        Start(NewGraph("[a] 我：" + GraphemePrefix(said, 100)));
        Play("see @Line");
        const Label& line = *FindObject("Line")->Get<Label>();
        std::vector<std::string> shown;
        for (int wait = 0; !Screen().IsTyping() && wait < 300; ++wait) player.Step();
        for (; Screen().IsTyping(); player.Step()) {
            if (shown.empty() || shown.back() != line.text) shown.push_back(line.text);
            line.Lines();
        }
        for (const std::string& prefix : shown) {
            // A cut grapheme fails here: an e typed ahead of its accent counts as one grapheme,
            // but the first grapheme of the whole line is the e with its accent, so the two
            // differ.
            EXPECT_EQ(GraphemePrefix(line.text, GraphemeCount(prefix)), prefix) << text.substr(0, 40);
        }
        EXPECT_EQ(VisibleText(FindObject("Speaker")->Get<Label>()->text), TidyNickname(text));
        Screen().TriggerDialogueContinue();
        player.Step();
    }
}

// However many marks a nickname brings, its ink stays on the name plate, and in the history off the line above.
TEST_F(StoryGraphTest, ANicknameKeepsItsInkOnTheNamePlateAndOffTheLineAboveInTheHistory) {
    player.Allow("sessionId");
    for (const std::string& text : HardTexts) {
        SCOPED_TRACE(text.substr(0, 40));
        GameFlowManager::Instance->RestoreNickname(text);
        Screen().History().ClearHistory();
        Start(NewGraph("[a] 旁白：gjpqy好 -> b\n[b] 我：好"));
        Play("see @Line\nwait 1");
        Screen().TriggerDialogueContinue();
        Play("wait 1");
        const Label& speaker = *FindObject("Speaker")->Get<Label>();
        ASSERT_EQ(VisibleText(speaker.text), TidyNickname(text));
        EXPECT_TRUE(InkWithin(speaker, FindObject("NamePlate")->GetTransform().WorldBounds()));

        Play("tap @ShowHistory\nsee @History/Text");
        Label& history = *FindObject("History")->FindChild("Window/Lines/Viewport/Content/Text")->Get<Label>();
        const std::string lines = history.text;
        const std::size_t second = lines.find('\n') + 1;
        // Each line's ink is measured alone. The first keeps its newline and the second gets one
        // in front, so both stay at the height they have in the whole text, which is put back
        // afterwards.
        history.text = lines.substr(0, second);
        const Rect above = InkOf(history);
        history.text = "\n" + lines.substr(second);
        const Rect below = InkOf(history);
        history.text = lines;
        ASSERT_THAT(VisibleText(lines.substr(second)), testing::StartsWith(TidyNickname(text) + ": 好"));
        // They may meet, but not cross.
        EXPECT_LE(below.Max().y, above.min.y) << "the line above ends at " << above.min.y;
        Play("tap @History/Close");
        Screen().TriggerDialogueContinue();
        player.Step();
    }
}

// The count of ends runs on across the three stories: the first ends after its last line, the
// second through an option whose node is null, and the third through an option text with no entry
// for a node.
TEST_F(StoryGraphTest, ACodeStoryInheritsPicturesAndItsBranchesMeetAgain) {
    Start(NewGraph<SnackStory>());
    Play("read\nsee \"就一口\"");
    EXPECT_THAT(ShownPortraits(), ElementsAre("旁白"));
    Play("tap \"给他\"\nsee \"拿去\"\nread");
    EXPECT_THAT(ShownPortraits(), ElementsAre("我"));
    EXPECT_THAT(Done(), ElementsAre("plan", "pan", "verdict", "flourish"));

    Start(NewGraph<SnackStory>());
    Play("read\ntap \"跑\"\nwait 0.1");
    EXPECT_EQ(ends, 2);

    Start(NewGraph<LooseChoiceStory>());
    Play("tap \"走\"\nwait 0.1");
    EXPECT_EQ(ends, 3);
}

// The first skip runs plan and stops at the choice; the second goes from 走了 to the end and runs
// verdict. The unmarked actions are left out both times.
TEST_F(StoryGraphTest, SkippingACodeStoryRunsOnlyTheMarkedActions) {
    Start(NewGraph<SnackStory>());
    Runtime().SkipToNextChoiceOrEnd();
    Play("tap \"不给\"\nsee \"走了\"");
    Runtime().SkipToNextChoiceOrEnd();
    EXPECT_THAT(Done(), ElementsAre("plan", "verdict"));
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryGraphTest, AGraphUnlocksItsAchievementOnlyWhenPlayedFromItsStart) {
    NewAchievementManager& achievements = *NewAchievementManager::Instance;
    NodeGraphComponent& graph = NewGraph(TwoLines);
    graph.unlockAchievementOnGraphStart = true;
    graph.achievementOnGraphStart = achievements.GetAchievementPrefabById(17);
    Runtime().PlayGraph(&graph, "b", false, {});
    EXPECT_FALSE(achievements.IsAchievementUnlocked(17));
    Start(graph);
    EXPECT_TRUE(achievements.IsAchievementUnlocked(17));
    Start(graph);
    // The first full start unlocks it and the second finds it done, so the message comes once; the
    // play from b does not try.
    EXPECT_EQ(player.CountInLog("此前已解锁"), 1);
}

TEST_F(StoryGraphTest, AStoryIsFoundByNameAndResumedAfterAnother) {
    player.Allow("找不到名为 '结局_通关'");
    Runtime().PlayEndingByCondition("win", CountEnd());
    // The missing ending calls back before a single frame has passed, so its caller is not left
    // waiting.
    EXPECT_EQ(ends, 1);

    Start(NewGraph(TwoLines));
    Runtime().NotifySuspendForGameplay();
    Runtime().LoadAndStartGraphByName("抵达酒店", "", true);
    Play("see @Card\nsee not @Card\nsee @Continue");
    EXPECT_EQ(Runtime().StoryGraphPrefabs().at(Runtime().CurrentGraphIndex())->graphName, "抵达酒店");

    Runtime().ResumeFromGameplay("b");
    Play("see @Card\nsee not @Card\nsee \"第二句\"");
    EXPECT_FALSE(Runtime().IsStandalonePlaying());
    EXPECT_EQ(ends, 1) << "a story that was replaced never calls back";
}

TEST_F(StoryGraphTest, AGraphsCardPictureLastsForItsOwnCardOnly) {
    NodeGraphComponent& morning = NewGraph(TwoLines);
    morning.cardPicture = Assets::Find<Picture>("story/title-card-day");
    Runtime().PlayGraph(&morning, "", true, CountEnd());
    Play("see @Card");
    const Image& card = *FindObject("Card")->Get<Image>();
    EXPECT_EQ(card.picture.Get(), morning.cardPicture.Get());

    Play("see not @Card");
    Runtime().NotifySuspendForGameplay();
    Runtime().LoadAndStartGraphByName("抵达酒店", "", true);
    Play("see @Card");
    EXPECT_EQ(card.picture.Get(), Assets::Find<Picture>("story/title-card")) << "the card's own night sky is back";
}

using RunStoryTest = GameTest;

// With auto mode on from one step of the run into the next, the next step's first line stays after its card.
TEST_F(RunStoryTest, AutoModeReadsTheNextStepsFirstLineAfterItsCard) {
    Play("include common/menu.play\ninclude common/start.play\nwait 5\nstep 选室友\nsee \"背着一书包家当\"");
    Play("tap \"自动 OFF\"\ntap \"开启\"\ntap @Skip\ntap \"确定跳过\"\ntap \"和楚侯一起住\"");
    const GraphTransitionController* card = nullptr;
    // Instance is read again at each try and may still be null; card ends up pointing to the one
    // that the next wait needs.
    player.Await("the next step's card", [&] {
        card = GraphTransitionController::Instance;
        return card && card->IsTransitioning();
    });
    player.Await("the card to go", [&] { return !card->IsTransitioning(); });
    const float gone = Time::Now();
    EXPECT_EQ(ShownLine(), "（挤上大巴，抢到一个靠背还能立起来的座位）");
    player.Await("the next line", [] { return ShownLine() != "（挤上大巴，抢到一个靠背还能立起来的座位）"; });
    EXPECT_GE(Time::Now() - gone, 3 - 0.05f) << "two seconds of auto mode's wait and one more after a card";
}

class StoryOverlayTest : public StoryTest {
    void SetUp() override { Play("include common/start-ultra-fast.play\nwait 2"); }
};

TEST_F(StoryOverlayTest, AnOptionChangesAffectionOverTheNight) {
    const InteractableStudent& roommate = *NightGameManager::Instance->FindStudentByName("铁罐");
    const float before = roommate.Affection();
    const std::string script = R"(
[a] 我：分你一半？ -> b
[b] #CHOICE#：问
- 分一半 -> c [affect:铁罐+=5, affect:铁罐-=1.5, affect:路人+=1]
- 二号选项 -> c
- 三号选项长一些长一些 -> c
- 四号 -> c
[c] 我：拿去)";
    player.Allow("未找到学生 '路人'");
    GameFlowManager::Instance->PlayOverlayDialogue(&NewGraph(script), CountEnd());
    Play("read\ntap \"分一半\"\nsee \"拿去\"\nread\nsee not scene DialogueScene\nwait 1");
    // 5 - 1.5 is 3.5. The change for 路人, a student who is not found, is logged and does not spoil
    // the other two.
    EXPECT_EQ(roommate.Affection(), before + 3.5f);
    EXPECT_EQ(ends, 1);
}

}  // namespace

}  // namespace afterhours
