/*
 * Plays whole runs of a five-step flow through GameFlowManager and checks which steps run, what
 * the bag, the saves and the log hold, and which nickname is kept. The flow is built from an
 * inline template, and since its game scenes are empty, the tests themselves report each scene
 * ready and each step complete. The helpers end by waiting out the scene transition, so a check
 * after them sees a settled state. The bag, the saves and the flow are the live singletons, so
 * what one run leaves behind is there for the next run in the same test.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/ui/TextField.h"
#include "game/items/InventoryManager.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "game/settings/AudioManager.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/shell/Nickname.h"
#include "game/story/NodeGraphComponent.h"
#include "support/GameTest.h"
#include "support/HardTexts.h"
#include "support/Ink.h"
#include "support/StandInScenes.h"

namespace afterhours {
namespace {

using testing::ElementsAre;

// Steps are counted from 0, so the dialogues are 0 and 2, the shop 1, the search 3 and the night
// 4; the expectations below use these numbers. The starting item with quantity 0 must add nothing
// to the bag.
constexpr const char* ShortRun = R"(
name: Flow
components:
  GameFlowManager:
    steps:
      - {dialogueGraph: stories/hotel-arrival}
      - {type: GameScene, gameSceneName: SnackShopScene, musicBehavior: Play, musicClips: [music/shop]}
      - {dialogueGraph: stories/hotel-arrival}
      - {type: GameScene, gameSceneName: SearchGameScene, musicBehavior: Stop}
      - {type: GameScene, gameSceneName: NightGameScene}
    ultraFastStartingItems: [{assetId: 1, quantity: 3}, {assetId: 2, quantity: 0}]
)";

// The real managers and dialogue scene around empty game scenes, whose part the test plays.
class RunFlowTest : public GameTest {
protected:
    // The template has to be overridden before it is looked up, and the flow manager already there
    // has to go before the short one is made, so that Instance is the one under test. The menu is
    // opened last, over the replaced flow.
    RunFlowTest() {
        UseEmptyScenes({"SnackShopScene", "SearchGameScene", "NightGameScene"});
        Service<AssetLibrary>().Override("templates/short-run.yaml", ShortRun);
        DestroyNow(GameFlowManager::Instance);
        flow = Instantiate(Assets::FindTemplate("short-run"))->Get<GameFlowManager>();
        Play("include common/menu.play");
    }

    // The steps come before the wait because a transition that had not begun yet would satisfy the
    // wait at once.
    void Settle() {
        player.Step(2);
        player.Await("the transition to end", [] { return !GlobalSceneManager::Instance->IsTransitioning(); });
    }

    // StartGameWithNickname takes only the name, so the mode and difficulty have to be in the
    // prefs before it is called.
    void Start(GameMode mode, GameDifficulty difficulty = GameDifficulty::Normal) {
        GameFlowManager::SaveModeAndDifficultyToPrefs(mode, difficulty);
        flow->StartGameWithNickname("小明");
        Settle();
    }

    // Needs a current step, so call it only during a run. A game scene is reported ready before it
    // is reported complete; a dialogue step gets only the second report.
    void FinishStep() {
        if (flow->Steps()[flow->CurrentIndex()].type == StepType::GameScene) flow->NotifyGameSceneReady();
        flow->ReportStepComplete();
        Settle();
    }

    // The field's text, marks over and under it too, keeps within the field's height.
    static bool InkStaysInTheField() {
        const SceneObject& field = *FindObject("Nickname");
        const Rect ink = InkOf(*field.FindChild("Viewport/Text")->Get<Label>());
        const Rect box = field.GetTransform().WorldBounds();
        // Text that draws nothing has no bounds to compare and passes. Only the height is checked,
        // with one unit of slack at each edge.
        return ink.IsEmpty() || (ink.min.y >= box.min.y - 1 && ink.Max().y <= box.Max().y + 1);
    }

    void LeaveToMenu() {
        flow->ReturnToMainMenu();
        Settle();
    }

    Ref<GameFlowManager> flow;
    // Both references are bound before the constructor's body runs, so the managers must exist
    // once GameTest is constructed. The flow, which the body replaces, is a Ref assigned there
    // instead.
    InventoryManager& bag = *InventoryManager::Instance;
    NewSaveSystem& saves = *NewSaveSystem::Instance;
};

// A Normal run reports three scenes ready, so money handed out at every scene would end at 300 and
// not 100. The cases also share one bag: 70 after the Fast run, not 170, shows that a new run
// starts it afresh.
TEST_F(RunFlowTest, EachModePlaysItsStepsAndIsSuppliedOnce) {
    const struct {
        GameMode mode;
        GameDifficulty difficulty;
        std::vector<int> steps;
        float money;
        int water;
    } cases[] = {{GameMode::Normal, GameDifficulty::Normal, {0, 1, 2, 3, 4}, 100, 0},
                 {GameMode::Fast, GameDifficulty::Hard, {1, 3, 4}, 70, 0},
                 {GameMode::UltraFast, GameDifficulty::RationalSlave, {4}, 70, 3}};
    for (const auto& each : cases) {
        Start(each.mode, each.difficulty);
        GameStatsTracker::Instance->SetEndingType(GameSessionEndingType::FakeEnding);
        std::vector<int> played;
        // The index is noted before FinishStep moves it on, and the loop ends when completing the
        // last step stops the run.
        for (; flow->IsRunning(); FinishStep()) played.push_back(flow->CurrentIndex());
        EXPECT_EQ(played, each.steps);
        EXPECT_EQ(bag.Money(), each.money);
        EXPECT_EQ(bag.CountByAssetId(1), each.water);
        EXPECT_EQ(bag.CountByAssetId(2), 0);
        EXPECT_EQ(LoadedScenes(), "GameEndScene");
    }
}

// The first two requests come in the menu, with no step to complete and no game to settle. The
// other two come during a run: a second start must not rename the player, and an ending of None
// must not end the run.
TEST_F(RunFlowTest, RequestsThatDoNotFitTheStateAreRefused) {
    player.Allow("[GameFlow]");
    flow->ReportStepComplete();
    flow->FinalizeCurrentGame();
    EXPECT_EQ(player.CountInLog("当前状态为 MainMenu，拒绝执行最终结算"), 1);
    Start(GameMode::Fast);
    flow->StartGameWithNickname("别人");
    flow->FinishGame(GameSessionEndingType::None, "");
    EXPECT_TRUE(flow->IsRunning());
    EXPECT_EQ(flow->PlayerNickname(), "小明");
}

// Two finished steps bring the run to step 2, a dialogue that names no music, so after the load
// the clip has to come from the shop at step 1. The auto-save count covers the run and the load
// together.
TEST_F(RunFlowTest, LoadingADialogueStepKeepsTheBagInItsAutoSaveAndBorrowsTheMusic) {
    Start(GameMode::Normal);
    FinishStep();
    FinishStep();
    LeaveToMenu();
    flow->LoadGame(0);
    Settle();
    EXPECT_EQ(player.CountInLog("自动存档 → 槽位 0"), 3);
    EXPECT_EQ(AudioManager::Instance->MusicSource().clip->Name(), "music/shop");
    EXPECT_TRUE(AudioManager::Instance->IsManagedMusicActive());

    LeaveToMenu();
    flow->LoadGame(0);
    Settle();
    // This goes on from the dialogue to the search scene, whose ready report must not pay the
    // starting money again.
    FinishStep();
    flow->NotifyGameSceneReady();
    EXPECT_EQ(bag.Money(), 100);
    EXPECT_EQ(player.CountInLog("发放初始金钱"), 1);
}

TEST_F(RunFlowTest, TheSceneAfterTheSearchMakesNoSearchSave) {
    Start(GameMode::Fast);
    FinishStep();
    flow->NotifyGameSceneReady();
    // Fast goes from step 1 to the search at 3. No frame passes between this completion and the
    // next ready report, and slot 0 must still hold 3, not 4.
    flow->ReportStepComplete();
    flow->NotifyGameSceneReady();
    EXPECT_EQ(saves.GetSaveData(0).value().flowStepIndex, 3);
}

TEST_F(RunFlowTest, ASaveThatWasNotWrittenIsNotReported) {
    player.Allow("SaveSystem");
    Files::SetWriteFault([](std::string_view name, Files::WriteStep) { return name.starts_with("Saves"); });
    Start(GameMode::Normal);
    EXPECT_FALSE(flow->SaveGame(1));
    // This text is part of both the automatic and the manual save message, so zero rules out a
    // false report from either the start of the run or SaveGame.
    EXPECT_EQ(player.CountInLog("存档 → 槽位"), 0);
    Files::SetWriteFault({});
    EXPECT_TRUE(flow->SaveGame(1));
    EXPECT_EQ(player.CountInLog("手动存档 → 槽位 1"), 1);
}

// The name, the mode and the auto-save flag in the file each have a check below, so a load that
// applied some fields before refusing the file would show.
TEST_F(RunFlowTest, ARefusedFileChangesNothing) {
    player.Allow("SaveSystem");
    ASSERT_TRUE(Files::Write("Saves/save_4.json", R"({"playerNickname": "别人", "gameMode": 2, "isAutoSave": true})"));
    flow->LoadGame(4);
    EXPECT_EQ(flow->PlayerNickname(), "我");
    EXPECT_EQ(flow->CurrentAutoSaveSlot(), -1);
    EXPECT_EQ(GameFlowManager::LoadSavedGameModeFromPrefs(), GameMode::Normal);
}

// The missing graph still gets its callback, while the request made during an open overlay is
// dropped, so "second" is not recorded. The completion report closes the overlay and leaves the
// run at step 1; by the time of the callback the dialogue scene is gone from the loaded ones.
TEST_F(RunFlowTest, AnOverlayDialogueCallsBackInsteadOfAdvancing) {
    Start(GameMode::Fast);
    auto* graph = Assets::FindTemplate("stories/hotel-arrival")->Get<NodeGraphComponent>();
    std::vector<std::string> calls;
    flow->PlayOverlayDialogue(nullptr, [&] { calls.emplace_back("no graph"); });
    flow->PlayOverlayDialogue(graph, [&] { calls.push_back(LoadedScenes()); });
    flow->PlayOverlayDialogue(graph, [&] { calls.emplace_back("second"); });
    Play("see @Auto");
    flow->ReportStepComplete();
    Settle();
    EXPECT_THAT(calls, ElementsAre("no graph", "SnackShopScene MainUIScene"));
    EXPECT_EQ(flow->CurrentIndex(), 1);
}

TEST_F(RunFlowTest, APlannedVisitIsForcedWithinItsTurnsUntilItHappens) {
    flow->ScheduleNightVisit("疯蝶", -3);
    EXPECT_TRUE(flow->ShouldForceNightVisitThisTurn("疯蝶", 1));
    // Restoring replaces the earlier plan. Its deadline lies before its scheduled turn, and the
    // visit is then forced on turn 5 alone.
    flow->RestoreNightVisitPlan(NightVisitPlanSaveData{.studentName = "楚侯", .scheduledTurn = 5, .deadlineTurn = 3});
    EXPECT_FALSE(flow->HasPendingNightVisit("疯蝶"));
    for (const int turn : {4, 5, 6}) EXPECT_EQ(flow->ShouldForceNightVisitThisTurn("楚侯", turn), turn == 5);
    flow->ConsumeNightVisit("楚侯");
    EXPECT_FALSE(flow->ShouldForceNightVisitThisTurn("楚侯", 5));
}

// Characters as a player counts them: a flag or a family is one, and none is cut in half.
TEST_F(RunFlowTest, TheNicknameIsTwelveCharactersAtMostAndNeverBlank) {
    // Ten combining marks. After an e that already has its acute there is room for one more, so
    // only the first, U+0336, stays.
    const std::string marks = "\u0336\u0337\u0338\u0334\u0335\u0321\u0322\u0327\u0328\u0316";
    // In the mixed case 小明 counts two, the family one and the astronaut one, which leaves eight of
    // the twelve for the numerals.
    const std::pair<std::string, std::string> cases[] = {
        {"　 ", "我"},
        {"一二三四五六七八九十甲乙丙", "一二三四五六七八九十甲乙"},
        {"🇨🇳🇯🇵🇺🇸🇬🇧🇫🇷🇩🇪🇮🇹🇰🇷🇧🇷🇮🇳🇨🇦🇲🇽🇦🇺", "🇨🇳🇯🇵🇺🇸🇬🇧🇫🇷🇩🇪🇮🇹🇰🇷🇧🇷🇮🇳🇨🇦🇲🇽"},
        {"小明👨‍👩‍👧‍👦👩🏽‍🚀一二三四五六七八九十",
         "小明👨‍👩‍👧‍👦👩🏽‍🚀一二三四五六七八"},
        // A letter keeps two of its marks, as many as a language sets on one; a keycap's frame stacks on nothing.
        {"阿呆 e\u0301" + marks + "x", "阿呆 e\u0301\u0336x"},
        {"Nguye\u0323\u0302n 1\uFE0F\u20E3", "Nguye\u0323\u0302n 1\uFE0F\u20E3"},
        // What shows nothing is blank, as spaces are.
        {"\u200D\u200D\u200D\u200D\u200D", "我"},
        {"\u200B \u2060\uFE0F\u200E\u202E\u0301", "我"},
    };
    for (const auto& [typed, nickname] : cases) {
        Play(Format("tap @Start\n type \"{0}\"\n tap @ConfirmNickname", typed));
        EXPECT_EQ(flow->PlayerNickname(), nickname) << typed;
        Settle();
        LeaveToMenu();
    }
    for (const std::string& typed : HardTexts) {
        Play("tap @Start\nsee @ConfirmNickname");
        player.Type(typed);
        Play("tap @ConfirmNickname");
        EXPECT_LE(GraphemeCount(flow->PlayerNickname()), 12) << typed.substr(0, 40);
        EXPECT_EQ(flow->PlayerNickname(), TidyNickname(typed)) << typed.substr(0, 40);
        Settle();
        LeaveToMenu();
    }
    // What a file holds goes through the same rules.
    const std::pair<std::string, std::string> read[] = {
        {"\xED\xA0\x80阿\xF0\x9F\x87", "\uFFFD\uFFFD\uFFFD阿\uFFFD\uFFFD\uFFFD"},
        {"张\n三\u2028\t", "张三"},
        {std::string(2000, 'W'), std::string(12, 'W')},
        {"一二三四五六七八九十甲 乙", "一二三四五六七八九十甲"},
        {"", "我"},
        {"\u200D\u200D\u200D\u200D\u200D", "我"},
        {"\u3164\U000E0041\u00AD\u061C", "我"},
        {"\u200D小\u200D", "\u200D小\u200D"},
    };
    // The cut comes before the last trim: in the fourth case the twelfth character is a space, so
    // eleven remain. Each broken byte turns into its own replacement character.
    for (const auto& [stored, nickname] : read) EXPECT_EQ(TidyNickname(stored), nickname) << stored.substr(0, 20);
}

// The field holds what is typed to the rules of the name that is kept as it goes in, so that it shows that name: a
// letter under a pile of marks shows two of them however the pile comes, one mark at a time, composed or pasted.
TEST_F(RunFlowTest, TheNicknameFieldShowsTheNameThatIsKept) {
    const auto typeOneCodeAtATime = [&](const std::string& text) {
        for (const char32_t code : CodePoints(text)) Input::InjectText(ToUtf8(code));
        player.Step();
    };
    // The ink is checked while the text is still being composed, before the same text is
    // committed.
    const auto composeAndCommit = [&](const std::string& text) {
        Input::Inject({.kind = InputEvent::Kind::Composition, .text = text});
        player.Step();
        EXPECT_TRUE(InkStaysInTheField()) << "composing " << text.substr(0, 40);
        player.Type(text);
    };
    // Control goes down before V, and a frame passes with both held before they are released.
    const auto paste = [&](const std::string& text) {
        Input::SetClipboard(text);
        Input::InjectKey(Key::Control, true);
        Input::InjectKey(Key::V, true);
        player.Step();
        Input::InjectKey(Key::V, false);
        Input::InjectKey(Key::Control, false);
        player.Step();
    };
    const std::pair<const char*, std::function<void(const std::string&)>> ways[] = {
        {"one code at a time", typeOneCodeAtATime}, {"composed", composeAndCommit}, {"pasted", paste}};
    for (const auto& [how, enter] : ways) {
        for (const std::string& typed : HardTexts) {
            SCOPED_TRACE(Format("{0}: {1}", how, typed.substr(0, 40)));
            Play("tap @Start\nsee @ConfirmNickname");
            player.Await("the field to take the focus", Input::IsTextInputActive);
            enter(typed);
            const SceneObject& field = *FindObject("Nickname");
            const std::string shown = field.FindChild("Viewport/Text")->Get<Label>()->text;
            EXPECT_TRUE(InkStaysInTheField());
            // As the prompt keeps it.
            const std::string kept = TidyNickname(field.Get<TextField>()->Text());
            // The prompt trims the name and puts the default in place of one that shows nothing,
            // so the label's text is treated alike before comparing.
            EXPECT_EQ(kept, ShowsNothing(shown) ? std::string(DefaultNickname) : Trim(shown));
            EXPECT_EQ(kept, TidyNickname(typed));
            Play("tap @CancelNickname\nsee not @ConfirmNickname");
        }
    }
}

TEST_F(RunFlowTest, TheLonePickerChangesTheCurrentChoiceButNotTheNextRun) {
    Service<AssetLibrary>().Override("templates/picker.yaml", R"(
name: Picker
components:
  Canvas: {sortingOrder: 1}
  GameModeTogglePanel: {hardDifficultyToggle: "@HardDifficulty", difficultyDescriptionText: "@DifficultyDescription"}
children: [{name: Panel, template: shell/mode-panel}])");
    Instantiate(Assets::FindTemplate("picker"));
    Play("tap @HardDifficulty\n see \"困难难度\"");
    EXPECT_EQ(GameModeSettings::CurrentDifficulty(), GameDifficulty::Hard);
    // The tap changed only the current choice; nothing here writes it to the prefs, so the run
    // starts with Normal.
    flow->StartGameWithNickname("");
    EXPECT_EQ(flow->ActiveDifficulty(), GameDifficulty::Normal);
}

TEST_F(RunFlowTest, DoubleTapsStartOneRunAndLoadNothingTwice) {
    // Both taps are queued at one spot with no frame between them, so the second is sent before
    // the first has had any effect.
    const auto doubleTap = [this](const char* name) {
        player.Hover(Target::Named(name));
        for (int tap = 0; tap < 2; ++tap) {
            Input::InjectPointer(InputEvent::Kind::PointerDown, Input::PointerPosition());
            Input::InjectPointer(InputEvent::Kind::PointerUp, Input::PointerPosition());
        }
        Settle();
    };
    doubleTap("Settings");
    EXPECT_EQ(LoadedScenes(), "MainMenuScene SettingsScene");
    doubleTap("CloseSettings");
    GameFlowManager::SaveModeAndDifficultyToPrefs(GameMode::Fast, GameDifficulty::Normal);
    Play("tap @Start");
    doubleTap("ConfirmNickname");
    EXPECT_EQ(LoadedScenes(), "SnackShopScene MainUIScene");
    doubleTap("ReturnToMenu");
    EXPECT_EQ(LoadedScenes(), "MainMenuScene");
}

}  // namespace

}  // namespace afterhours
