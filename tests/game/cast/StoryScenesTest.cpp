/*
 * Plays the story graphs in two settings: alone, where every branch of choices is walked, and over
 * a running night, where the test looks at what the scene leaves in the run, such as money, items,
 * affection, deaths, planned visits and the queue at the door. Control goes through play scripts,
 * direct clicks on choice buttons and the player, whose waits let the game move on before a result
 * is read. Later tests drive the transition controller and the endings, which play on after the
 * night scene has gone. A warning that a test provokes must be allowed beforehand by a piece of
 * its text.
 */
#include <set>

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/cast/scenes/transition/WoblaTransitionController.h"
#include "game/night/door/TurnEventManager.h"
#include "game/run/GameFlowManager.h"
#include "game/story/CharacterPortrait.h"
#include "game/story/DialogueUIManager.h"
#include "game/story/StoryTest.h"
#include "game/students/StudentFixture.h"

namespace afterhours {
namespace {

using testing::ElementsAre;

constexpr int Drink = 7, CatEars = 22;
// Skipping takes two taps, the button and then the confirmation that it asks for.
constexpr std::string_view Skip = "tap @Skip\ntap \"确定跳过\"";

NodeGraphComponent* Story(const std::string& name) {
    return Assets::FindTemplate("stories/" + name)->Get<NodeGraphComponent>();
}

// Choices are told by the tag of the owning object, which leaves out Skip and the other buttons.
// The order is that of FindAll, and the paths below index into it, so a path means the same branch
// only while that order holds from one walk to the next.
std::vector<Button*> Choices() {
    std::vector<Button*> buttons = FindAll<Button>();
    std::erase_if(buttons, [](const Button* button) { return button->Owner().tag != "Choice"; });
    return buttons;
}

struct SceneCase {
    std::string name;
    // The number of different ways through the choices with 5 yuan in hand, the same whether the
    // scene is read or skipped.
    int paths;
};

// Each scene by itself, with no night under it. A key without a picture warns, which fails the test.
class EverySceneTest : public StoryTest, public testing::WithParamInterface<SceneCase> {
protected:
    using Path = std::vector<size_t>;

    void SetUp() override {
        StoryTest::SetUp();
        // Steps that look for students, for Wobla or for the cat ears find nothing without a
        // night, so their warnings are expected here.
        for (const char* missing : {"找到学生", "无法转向", "无法隐藏", "没有找到 Wobla", "猫耳", "跳过好感度操作"}) {
            player.Allow(missing);
        }
    }

    // Follows the path, then takes first options; gives the paths that branch off on the way.
    std::vector<Path> Walk(Path path, bool skipping) {
        // Set anew for each walk, because an earlier one may have spent it and service-area offers
        // its drink only from 5 yuan.
        InventoryManager::Instance->SetMoney(5);
        std::vector<Path> others;
        size_t depth = 0;
        // The walk is over when the count of ends moves past this value, so one fixture can do
        // many walks in a row.
        const int endsBefore = ends;
        Start(*Story(GetParam().name));
        const auto goOn = [&] {
            NotePicture();
            const std::vector<Button*> choices = Choices();
            // Without a choice on screen the scene moves by one line, or by a skip to the next
            // choice or the end. The cast to void gives both arms of the conditional the same
            // type.
            if (choices.empty()) return skipping ? void(Runtime().SkipToNextChoiceOrEnd()) : Continue();
            // Branches are noted only beyond the given path, since those along it were noted by
            // the walk that found it. With three choices at the start, the empty path notes {1}
            // and {2} and goes on as {0}; the walk of {1} then notes nothing at that first choice.
            for (size_t other = 1; depth == path.size() && other < choices.size(); ++other) {
                others.emplace_back(path).push_back(other);
            }
            // Comes after the loop, so that the noted branches copy the path without this 0.
            if (depth == path.size()) path.push_back(0);
            choices[path[depth++]]->onClick.Raise();
        };
        // The limit turns a scene that is stuck into a failure of the check below instead of an
        // endless loop.
        for (int step = 0; step < 500 && ends == endsBefore; ++step) {
            goOn();
            player.Wait(skipping ? 3 : 0.1f);
        }
        // Exactly one more end: a scene that never ends fails, and so does one that reports its
        // end twice.
        EXPECT_EQ(ends, endsBefore + 1);
        return others;
    }

    int WalkEveryPath(bool skipping) {
        std::vector<Path> paths{{}};
        // The list grows while it is walked, hence the index and the size read afresh each time.
        // Walk takes its path by value, so growth cannot pull it away. One choice of three gives
        // {} first, then {1} and {2}, which makes 3 paths.
        for (size_t index = 0; index < paths.size(); ++index) {
            for (const Path& other : Walk(paths[index], skipping)) paths.push_back(other);
        }
        return static_cast<int>(paths.size());
    }

    static void Continue() {
        // The typewriter is completed first, so that the continue comes on a fully shown line.
        Screen().CompleteTypewriter();
        Screen().TriggerDialogueContinue();
    }

    // Called before each step of a walk. Keys gather over all walks of a test, so a picture that
    // appears on a side branch alone still counts; an alpha of 0 means that it is in the graph but
    // not seen.
    void NotePicture() {
        for (const CharacterPortrait* portrait : Runtime().CurrentGraphInstance()->AllPortraits()) {
            if (portrait->Get<CanvasGroup>()->alpha > 0) shown.insert(portrait->CharacterKey());
        }
    }

    std::set<std::string> shown;
};

TEST_P(EverySceneTest, EndsDownEveryChoiceReadOrSkippedAndShowsAllItsPictures) {
    EXPECT_EQ(WalkEveryPath(false), GetParam().paths);
    // Checked before the skipping walks, so that the pictures must have been seen by someone who
    // reads.
    for (const CharacterPortrait* portrait : Runtime().CurrentGraphInstance()->AllPortraits()) {
        EXPECT_TRUE(shown.contains(portrait->CharacterKey())) << portrait->CharacterKey();
    }
    EXPECT_EQ(WalkEveryPath(true), GetParam().paths);
}

// GoogleTest takes only letters, digits and underscores in the name of a case, so trip-discussion
// becomes trip_discussion.
INSTANTIATE_TEST_SUITE_P(Scenes, EverySceneTest,
                         testing::ValuesIn(std::vector<SceneCase>{{"trip-discussion", 1},
                                                                  {"roommate-choice", 3},
                                                                  {"service-area", 3},
                                                                  {"fenwiz-encounter", 1},
                                                                  {"furry-trial", 3},
                                                                  {"stacking", 1},
                                                                  {"strallow-story", 2},
                                                                  {"true-ending", 1},
                                                                  {"fake-ending", 1},
                                                                  {"drellan-ending", 1}}),
                         [](const auto& each) { return Replace(each.param.name, "-", "_"); });

// Scenes played over a real night, for what they do to the run.
class StorySceneTest : public StudentFixture {
protected:
    static GameFlowManager& Flow() { return *GameFlowManager::Instance; }
    static InteractableStudent& Student(std::string_view name) {
        return *Ref(Night().FindRegisteredStudentByName(name));
    }

    // Returns once the opening card has come and gone, so the next step acts on the dialogue
    // itself.
    void Begin(const std::string& name) {
        Flow().PlayOverlayDialogue(Story(name));
        Play("see @CardText\nsee not @CardText");
    }
    void SkipToChoice(const std::string& label) {
        Play(Skip);
        // The choices may come some time after the skip, and the tap needs them on screen.
        player.Await("a choice", [] { return !Choices().empty(); });
        Play("tap \"" + label + "\"");
    }
    void SkipToEnd() {
        Play(Skip);
        // Waits for the dialogue scene to be unloaded, so the callers read the state of the run
        // after the story is over.
        Play("see not scene DialogueScene");
    }
    // Needs a choice to follow the lines being read, as front() has no meaning on an empty list;
    // takes the first option there.
    void GiveTheDrink() {
        Play("read");
        Choices().front()->onClick.Raise();
        Play("see \"知己难求\"\nread\nsee not scene DialogueScene");
    }
};

TEST_F(StorySceneTest, TheFalseAlarmShakesThePictureAndPutsItBack) {
    Begin("trip-discussion");
    const Transform& picture = NewStoryManager::Instance->CurrentGraphInstance()->GetTransform();
    const Vec2 rest = picture.anchoredPosition;
    // The position is compared before each tap, so no further tap is sent once the picture has
    // left its place.
    player.Await("the shake", [&] {
        if (picture.anchoredPosition != rest) return true;
        player.TryTap(Target::Tagged("Continue"));
        return false;
    });
    Play("see \"噢噢噢\"");
    EXPECT_EQ(picture.anchoredPosition, rest);
}

TEST_F(StorySceneTest, TheRunRemembersTheRoommate) {
    Begin("roommate-choice");
    SkipToChoice("和楚侯一起住");
    SkipToEnd();
    EXPECT_EQ(Flow().ChosenRoommate(), "楚侯");
}

TEST_F(StorySceneTest, TheDrinkIsOfferedFromFiveYuanAndBringsOmbrelToTheDoor) {
    // One cent below the price: the scene reads through to its end without stopping at a choice.
    // With 500 the choice is there, and buying leaves exactly 0.
    Bag().SetMoneyByCents(499);
    Begin("service-area");
    Play("read\nsee not scene DialogueScene");

    Bag().SetMoneyByCents(500);
    Begin("service-area");
    SkipToChoice("买（5块）");
    Play("see \"贵是真贵\"");
    EXPECT_EQ(Bag().MoneyInCents(), 0);
    EXPECT_EQ(Bag().CountByAssetId(Drink), 1);
    GiveTheDrink();
    EXPECT_EQ(Bag().CountByAssetId(Drink), 0);
    EXPECT_TRUE(Flow().HasPendingNightVisit("楚侯"));
}

TEST_F(StorySceneTest, AFullBagGetsTheMoneyBackAndPlansNoVisit) {
    player.Allow("背包已满");
    player.Allow("没有可消耗的电解质饮料");
    // With every slot taken the bought drink finds no place. The 500 cents come back, and the
    // later option to give the drink has nothing to consume, which accounts for both allowed
    // warnings.
    FillUpTo(Bag().MaxItemSlots());
    Bag().SetMoneyByCents(500);
    Begin("service-area");
    SkipToChoice("买（5块）");
    GiveTheDrink();
    EXPECT_EQ(Bag().MoneyInCents(), 500);
    EXPECT_FALSE(Flow().GaveOmbrelDrink());
}

TEST_F(StorySceneTest, TheEncounterPlansTheVisitEvenWhenSkipped) {
    Begin("fenwiz-encounter");
    SkipToEnd();
    EXPECT_TRUE(Flow().HasPendingNightVisit("疯蝶"));
}

TEST_F(StorySceneTest, EveryVerdictIsCarriedOutEvenWhenSkipped) {
    InteractableStudent& quenby = Student("墨枝");
    InteractableStudent& oskwin = Student("铁霜");
    // Revives both students and sets their affection to 0 first, since the verdict before may have
    // left one dead. The numbers returned are therefore what this one verdict gave.
    const auto judge = [&](const std::string& verdict) {
        for (InteractableStudent* party : {&quenby, &oskwin}) {
            party->isDead = false;
            party->Activate();
            party->Stats()->SetAffection(0);
        }
        Begin("furry-trial");
        SkipToChoice(verdict);
        SkipToEnd();
        return std::tuple(quenby.Affection(), quenby.isDead, oskwin.Affection(), oskwin.isDead);
    };
    // One stack serves the first verdict on the ears, which brings both students 20. The same
    // verdict again finds none left, warns and brings 0, so the order of these two matters.
    AddStack(CatEars);
    EXPECT_EQ(judge("赶走墨枝"), std::tuple(0, true, 40, false));
    EXPECT_EQ(judge("驱逐铁霜"), std::tuple(40, false, 0, true));
    EXPECT_EQ(judge("销毁猫耳"), std::tuple(20, false, 20, false));
    player.Allow("猫耳");
    EXPECT_EQ(judge("销毁猫耳"), std::tuple(0, false, 0, false));
}

TEST_F(StorySceneTest, StackingBringsLissopInUnlessHeIsAwayOrGoneAndASkipGivesTheHudBack) {
    InteractableStudent& lissop = Student("咕噜");
    // The case that brings him in stands last, as no step here sets him inactive again before the
    // next pass.
    for (const auto& [away, gone] : {std::pair{true, false}, {false, true}, {false, false}}) {
        lissop.SetMissionState(away ? StudentMissionState::OnMission : StudentMissionState::None);
        lissop.isDead = gone;
        Begin("stacking");
        Play("see not @Bag");
        SkipToEnd();
        Play("hover @Bag\nhover @NextView");
        EXPECT_EQ(lissop.IsActive(), !away && !gone);
    }
}

TEST_F(StorySceneTest, LissopStopsKnockingOnceTheStackingSceneHasSeatedHim) {
    TurnEventManager& door = *TurnEventManager::Instance;
    Play("clear-door");
    // He is put in line twice, around another student, so the scene has to remove both entries:
    // only 墨枝 remains, as the pending one, with no queue behind.
    for (const char* name : {"咕噜", "墨枝", "咕噜"}) door.DebugInjectCharacterToCurrentTurn(&Student(name));
    Begin("stacking");
    SkipToEnd();
    EXPECT_EQ(door.PendingCharacter(), &Student("墨枝"));
    EXPECT_THAT(door.CaptureTurnEventState().knockQueueGuids, testing::IsEmpty());
}

TEST_F(StorySceneTest, ATransitionThatIsCutShortLeavesTheRoomAsItWas) {
    // Inactive before the transition starts, so the check at the end tells putting back the
    // earlier state from simply switching everyone on.
    Student("锚叔").Owner().SetActive(false);
    WoblaTransitionController& controller = *WoblaTransitionController::Instance;
    RoutineHandle caller = Night().StartRoutine(controller.PlayTransitionAndLoadDialogueScene([] { ADD_FAILURE(); }));
    player.Wait(1);
    EXPECT_FALSE(Student("墨枝").Owner().IsActive());
    // Stopped midway: the callback must not run, and the cleanup must come from the stop itself.
    caller.Stop();
    player.Step(2);
    EXPECT_FALSE(controller.IsPlaying());
    EXPECT_FALSE(FindObject("WoblaTransitionOverlay"));
    EXPECT_TRUE(Student("墨枝").Owner().IsActive());
    EXPECT_FALSE(Student("锚叔").Owner().IsActive());
}

TEST_F(StorySceneTest, TheTransitionCallsBackOnceUnderFullWhiteAndLiftsItAfterAFault) {
    player.Allow("转场动画正在播放");
    player.Allow("执行白屏淡出前回调时发生异常");
    std::vector<float> coverAlphas;
    const auto callback = [&] {
        coverAlphas.push_back(FindObject("WoblaFullScreenSnapShot")->Get<CanvasGroup>()->alpha);
        throw std::runtime_error("the caller's fault");
    };
    Night().StartRoutine(WoblaTransitionController::Instance->PlayTransitionAndLoadDialogueScene(callback));
    // Refused with a warning while the first is playing. Both share one callback, so a single
    // recorded alpha shows that it ran once, and its value of 1 that the cover was opaque then.
    Night().StartRoutine(WoblaTransitionController::Instance->PlayTransitionAndLoadDialogueScene(callback));
    player.Wait(15);
    EXPECT_THAT(coverAlphas, ElementsAre(1));
    EXPECT_FALSE(FindObject("WoblaFullScreenSnapShot"));
}

// A scene without a dialogue screen in place of the dialogue overlay: the wait gives up, also when it was told to have
// no end of its own, and the white still lifts.
TEST_F(StorySceneTest, TheWhiteLiftsWhenTheDialogueScreenNeverComes) {
    player.Allow("等待 DialogueUIManager 超时");
    ASSERT_FALSE(DialogueUIManager::Instance);
    WoblaTransitionController& controller = *WoblaTransitionController::Instance;
    for (const auto& [timeout, wait] : {std::pair{"2", 2.f}, {"0", 5.f}}) {
        constexpr std::string_view Settings = R"({"flyInPrefabs": [], "dialogueSceneName": "MainUIScene",
                                                  "setDialogueSceneActive": false, "dialogueUIWaitTimeout": SECONDS})";
        Reader reader;
        // Replace fills in the number, as the braces of the JSON would have to be doubled for
        // Format. The settings are read into the live controller, so each pass overwrites those of
        // the pass before.
        Fields::Of(controller).Read(Value::ParseJson(Replace(Settings, "SECONDS", timeout)), reader);
        float calledAt = -1;
        Night().StartRoutine(
            controller.PlayTransitionAndLoadDialogueScene([&calledAt] { calledAt = Time::Now(Clock::Real); }));
        player.Await("the white cover", [] { return FindObject("WoblaFullScreenSnapShot") != nullptr; });
        // Timed from the white cover rather than from the start of the routine, so what plays
        // before the cover does not count towards the wait.
        const float whiteAt = Time::Now(Clock::Real);
        player.Await("the callback", [&calledAt] { return calledAt >= 0; });
        EXPECT_NEAR(calledAt - whiteAt, wait, 0.2f) << "timeout " << timeout;
        player.Wait(1);
        EXPECT_FALSE(FindObject("WoblaFullScreenSnapShot"));
        EXPECT_FALSE(controller.IsPlaying());
    }
    EXPECT_EQ(player.CountInLog("等待 DialogueUIManager 超时"), 2);
}

TEST_F(StorySceneTest, FlightRowsFollowTheirTemplatesAndEdgesTheirPlaces) {
    const Template a = &SceneObject::CreateTemplate("A");
    const Template b = &SceneObject::CreateTemplate("B");
    auto rows = RowsForPrefabs({a, b}, {});
    rows[0].flyDuration = 0;
    rows[1].flyDuration = 2;
    // Durations go with the template: B keeps its 2 though it moves from second to first, and the
    // 0 of A comes back as 0.01. The further rows of A find no old row left and get 0.45. Edges go
    // by place and start over at the fifth row, and a null template is named after its place
    // counted from one, hence _3.
    rows = RowsForPrefabs({b, a, nullptr, a, a}, rows);
    using enum ScreenEdge;
    std::vector<std::tuple<std::string, ScreenEdge, float>> got;
    for (const auto& row : rows) got.emplace_back(row.actorName, row.edge, row.flyDuration);
    EXPECT_EQ(got, (decltype(got){{"B", Top, 2},
                                  {"A", Bottom, 0.01f},
                                  {"未指定预制件_3", Left, 0.45f},
                                  {"A", Right, 0.45f},
                                  {"A", Top, 0.45f}}));
}

TEST_F(StorySceneTest, TheTrueEndingPlaysOnWithoutTheNight) {
    Night().PlayTrueEndingDialogueAndEnterGameEnd(Story("true-ending"));
    // The night scene must be gone while the story still has lines to read, and only after those
    // does the end scene come.
    Play(
        "see @CardText\nsee not @CardText\nread\nsee \"制服了\"\nsee not scene NightGameScene\nread\nsee scene "
        "GameEndScene");
}

TEST_F(StorySceneTest, TheSideEndingPlaysOnWithoutTheNight) {
    Night().PlayDrellanEndingSequence(Story("drellan-ending"));
    Play("see @CardText\nsee not @CardText\nsee not scene NightGameScene\nread\nsee scene GameEndScene");
}

// The line is the one shown after the first continue of the ending, which depends on the roommate;
// isBroughtBack tells whether he is active by then despite having been expelled.
struct RoommateCase {
    std::string name;
    std::string line;
    bool isBroughtBack;
};

class FakeEndingTest : public StorySceneTest, public testing::WithParamInterface<RoommateCase> {
protected:
    // Starts the run itself instead of calling the base SetUp, because the roommate has to be set
    // between the opening and the first round of the night.
    void SetUp() override {
        Play("include common/start-normal.play\nsee not @CardText");
        Flow().SetChosenRoommate(GetParam().name);
        Play("step 熄灯之后\nsee log \"第 1 回合开始\"\nsee not scene LoadingScene\nsee not @TurnChange");
    }
};

TEST_P(FakeEndingTest, LooksAtTheRoommateAndFinishesTheRunWithoutTheNight) {
    // Expelled as dead before the win, so that finding him active afterwards is the work of the
    // ending.
    Student(GetParam().name).ExpelForeverByDead();
    Night().GameWin();
    Play(Format("see @CardText\nsee not @CardText\ntap @Continue\nsee \"{0}\"", GetParam().line));
    EXPECT_EQ(Student(GetParam().name).IsActive(), GetParam().isBroughtBack);
    Play("read\nsee scene GameEndScene\nsee log \"已卸载 NightGameScene\"");
}

INSTANTIATE_TEST_SUITE_P(Roommates, FakeEndingTest,
                         testing::Values(RoommateCase{"墨枝", "片头曲", true}, RoommateCase{"楚侯", "各自的房间", true},
                                         RoommateCase{"锚叔", "哑铃看家", false},
                                         RoommateCase{"铁罐", "第二天早上", false}));

}  // namespace
}  // namespace afterhours
