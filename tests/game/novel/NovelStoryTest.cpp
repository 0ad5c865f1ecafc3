/*
 * Checks how script text becomes a graph of nodes and how the story then walks it, with the
 * shipped chapters and with short ones written in place. Begin or Generate turns a script into a
 * NodeGraph; taps, auto mode or a bot move the story on, and Line() tells the script id of the
 * node it stands at. Many tests are about timing: title cards, sub-screens, double taps and
 * returns to the menu that cut into a running line or animation. In those, a long wait before a
 * check gives a leftover step time to show itself.
 */
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/core/Strings.h"
#include "engine/render/Picture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/badminton/MiniGameManager.h"
#include "game/novel/NovelTest.h"
#include "game/novel/achievements/Achievement.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/novel/graph/DialogueNodeGeneratorUtil.h"
#include "game/novel/nodes/AchievementNode.h"
#include "game/novel/nodes/AudioNode.h"
#include "game/novel/nodes/ChoiceNode.h"
#include "game/novel/nodes/DialogueNode.h"
#include "game/novel/nodes/GameEndNode.h"
#include "game/novel/nodes/GameNode.h"
#include "game/story/CharacterImageData.h"
#include "game/story/MusicManager.h"

namespace afterhours {
namespace {

using NovelStoryTest = NovelTest;

// The arrow names the next line; c has none, so the chapter ends after it.
constexpr const char* ThreeLines = "[a] 我：一 -> b\n[b] 我：二 -> c\n[c] 我：三";

// Preparing a chapter logs each fault of its script, which fails the test.
TEST_F(NovelStoryTest, TheShippedChaptersUseEveryPictureAndAchievement) {
    std::set<const Picture*> shown;
    std::set<Achievement*> awarded;
    for (NodeGraph* chapter : Story().NodeGraphs()) {
        chapter->Prepare();
        EXPECT_TRUE(chapter->graphSprite && !chapter->description.empty()) << chapter->Name();
        EXPECT_TRUE(chapter->NodesOf<DialogueNode>().at(0)->characterImageData) << chapter->Name();
        for (const auto* line : chapter->NodesOf<DialogueNode>()) {
            // A line may have no picture data, but data without a sprite puts a null into the set,
            // which the check after the loop catches. An ending without an image does the same.
            if (line->characterImageData) shown.insert(line->characterImageData->characterSprite);
        }
        for (const auto* ending : chapter->NodesOf<GameEndNode>()) shown.insert(ending->endingImage);
        for (const auto* award : chapter->NodesOf<AchievementNode>()) {
            for (const SceneObject* object : award->achievementObjects) awarded.insert(object->Get<Achievement>());
        }
        for (const auto* audio : chapter->NodesOf<AudioNode>()) {
            const AudioClip* clip = audio->command.audioClip;
            // An audio node controls the music exactly when it plays a clip from music/ or has no
            // clip at all; a sound effect must leave the music alone.
            EXPECT_EQ(audio->command.controlMusic, !clip || clip->Name().starts_with("music/")) << audio->Name();
        }
    }
    EXPECT_FALSE(shown.contains(nullptr));
    for (const auto* picture : Assets::All<CharacterImageData>())
        EXPECT_TRUE(shown.contains(picture->characterSprite)) << picture->Name();
    // Compared as whole sets, so an achievement that no chapter awards fails the test, and so does
    // an award whose object holds no Achievement.
    EXPECT_THAT(AchievementManager::Instance->GetAllAchievements(), testing::UnorderedElementsAreArray(awarded));
    // In the last chapter a node lacks children exactly when it is an ending, so no branch stops
    // short and no ending leads on.
    for (const BaseNode* node : Story().NodeGraphs().back()->NodesOf<BaseNode>())
        EXPECT_EQ(node->ChildIds().empty(), dynamic_cast<const GameEndNode*>(node) != nullptr) << node->Name();
}

// The player holds in the last picture the racket that he chose.
TEST_F(NovelStoryTest, TheLostAndTheSweptEndingsShowTheRacketThatWasChosen) {
    struct Case {
        bool swept, cat;
        const char* picture;
    };
    NodeGraph* lastChapter = Story().NodeGraphs().back();
    for (const Case& each : {Case{false, true, "novel/ending-defeat-cat"}, Case{false, false, "novel/ending-defeat"},
                             Case{true, true, "novel/ending-sweep-cat"}, Case{true, false, "novel/ending-sweep"}}) {
        SCOPED_TRACE(each.picture);
        Story().ClearAllGraphs();
        Story().AddGraph(lastChapter);
        Play("tap \"开始故事\"\nsee log \"第一个图表转场完成\"");
        // A sweep sets both victory flags and a defeat clears both; the win by a smaller margin is
        // left to the next test.
        for (const auto& [flag, value] :
             {std::pair{"cat_racket", each.cat}, {"major_victory", each.swept}, {"minor_victory", each.swept}})
            Flags().SetValue(flag, value);
        Play("bot read-novel\nsee \"回到主菜单\"");
        const Image& photo = *FindObject("Ending")->FindChild("Photo")->Get<Image>();
        ASSERT_TRUE(photo.picture);
        EXPECT_EQ(photo.picture->Name(), each.picture);
        // Back to the menu, where the next case looks for the start button.
        Play("tap \"回到主菜单\"");
    }
}

// From the choice of rackets on, every picture in which the player holds one shows the one he chose.
TEST_F(NovelStoryTest, ThePicturesAfterTheChoiceShowTheRacketThatWasChosen) {
    struct Case {
        int chapter;
        bool cat, swept, won;
        std::vector<std::string> pictures;
    };
    const auto chapters = Story().NodeGraphs();
    for (const Case& each : {
             Case{1, true, false, false, {"novel/first-lesson-cat"}},
             Case{1, false, false, false, {"novel/first-lesson"}},
             Case{2, true, false, false, {"novel/rainy-day-cat"}},
             Case{2, false, false, false, {"novel/rainy-day"}},
             Case{5, true, false, true, {"novel/flat-out-cat", "novel/won-cat"}},
             Case{5, true, true, true, {"novel/flat-out-cat", "novel/swept-cat"}},
             Case{5, false, true, true, {"novel/flat-out", "novel/swept"}},
         }) {
        SCOPED_TRACE(each.pictures.back());
        // The log is searched for the title card and for the pictures, so entries from the case
        // before would satisfy this one too early.
        player.ForgetLog();
        Story().ClearAllGraphs();
        Story().AddGraph(chapters.at(each.chapter));
        Play("tap \"开始故事\"");
        // Set before the wait for the title card ends, so the lines that the bot reads find the
        // flags in place.
        for (const auto& [flag, value] :
             {std::pair{"cat_racket", each.cat}, {"major_victory", each.swept}, {"minor_victory", each.won}})
            Flags().SetValue(flag, value);
        Play("see log \"第一个图表转场完成\"\nbot read-novel");
        // The bot stops at the choice of rackets in this chapter; the test answers it to match the
        // case and lets the bot read on.
        if (each.chapter == 1) Play(each.cat ? "tap \"喵喵丸\"\nbot read-novel" : "tap \"租那把\"\nbot read-novel");
        // The space after the name matters: without it "novel/first-lesson" would also match
        // "novel/first-lesson-cat".
        for (const std::string& picture : each.pictures) Play("see log \"设置角色图像: " + picture + " \"");
        // Chapter 5 finishes on an ending with its own menu button; the others are left by way of
        // the settings and their question.
        Play(each.chapter == 5 ? "tap \"回到主菜单\"" : "tap @OpenSettings\ntap \"返回主菜单\"\ntap \"回去吧\"");
        Play("see \"开始故事\"");
    }
}

TEST_F(NovelStoryTest, AChapterNamesTheLinesWithUnknownPicturesAndAchievements) {
    // The replacement script has one fault on each of its lines, and each must be reported with
    // its line number, counted from 1. It also lacks the id end_win, which draws a message of its
    // own.
    Service<AssetLibrary>().Override("stories/novel/6-photo.txt",
                                     "[a] 我 <无>：一 -> b\n[b] #ACHIEVEMENT#[achievement:nope]：得");
    player.Allow("6-photo");
    Story().NodeGraphs().back()->Prepare();
    EXPECT_EQ(player.CountInLog("6-photo.txt:1: there is no picture '无'"), 1);
    EXPECT_EQ(player.CountInLog("[WARNING] ⚠   未找到角色图像数据: 无，节点仍会正常创建"), 1);
    EXPECT_EQ(player.CountInLog("6-photo.txt:2: there is no achievement 'nope'"), 1);
    EXPECT_EQ(player.CountInLog("names the line 'end_win'"), 1);
}

TEST_F(NovelStoryTest, TheGeneratorNamesPlacesAndLinksItsNodes) {
    NodeGraph& graph = Generate(
        "[if] #IF# owned_up == true -> y | n\n[y] 我：一二三四五六七八九十一二三四五六七八九十一 -> m\n[n] 我：否 -> "
        "m\n[m] #CHOICE#：问\n- 甲 -> z\n- 乙 -> z\n[z] 我：完\n[other] 我：另一个故事");
    const auto node = [&](const char* id) { return graph.GetNodeByOriginalTextId(id); };
    // The text has 21 characters; the name keeps 20 of them and adds the dots, so the cut goes by
    // characters and not by bytes.
    EXPECT_EQ(node("y")->nodeName, "[对话01] 一二三四五六七八九十一二三四五六七八九十...");
    EXPECT_EQ(node("if")->Name(), "if [条件01] 判断: owned_up");
    EXPECT_THAT(node("if")->ChildIds(), testing::ElementsAre(node("y")->NodeId(), node("n")->NodeId()));
    // Both options lead to z, yet z is listed once as a child; each option still keeps its own
    // target.
    EXPECT_THAT(node("m")->ChildIds(), testing::ElementsAre(node("z")->NodeId()));
    EXPECT_EQ(graph.NodesOf<ChoiceNode>().at(0)->choices.at(1).targetSectionId, node("z")->NodeId());
    // Columns are 250 apart and the two branches are centred on 0, at -75 and 75. By that step z
    // falls at 750, so the separate story at 1250 leaves one column empty between them.
    const std::pair<const char*, Vec2> places[] = {
        {"y", {250, -75}}, {"n", {250, 75}}, {"m", {500, 0}}, {"other", {1250, 0}}};
    for (const auto& [id, place] : places) EXPECT_EQ(node(id)->position, place) << id;

    // z already comes after the condition by way of y and m, so this link would close a loop and
    // is refused.
    graph.ConnectNodes(node("z"), node("if"));
    EXPECT_TRUE(node("z")->ChildIds().empty()) << "a cycle";
    // Removing a node must also take its id out of the parents and children that it was linked to.
    graph.RemoveNode(node("m"));
    EXPECT_TRUE(node("y")->ChildIds().empty() && node("z")->ParentIds().empty());

    player.Allow("生成节点时发生错误: the id 'a' is used twice");
    // A script with a repeated id gives an empty graph, not one with the first line in it.
    EXPECT_TRUE(Generate("[a] 我：一\n[a] 我：二").Nodes().empty());
}

TEST_F(NovelStoryTest, AGameTakesItsTypeFromItsTypeNameElseFromItsTemplateName) {
    using enum GameType;
    const struct {
        const char *typeName, *templateName;
        GameType type;
        const char* logged;
    } cases[] = {
        {"HardBadMinton", "tennis_court", HardBadMinton, "[SUCCESS] ✓   成功设置游戏类型: HardBadMinton"},
        {"hardbadminton", "", HardBadMinton, "成功设置游戏类型: HardBadMinton"},
        {"4", "", Tennis, "成功设置游戏类型: Tennis"},
        {"网球", "", Tennis, "成功设置游戏类型: Tennis"},
        {"足球tennis", "", Soccer, "模糊匹配游戏类型: 足球tennis -> Soccer"},
        {"ball", "", Basketball, "模糊匹配游戏类型: ball -> Basketball"},
        {"冰壶", "", Badminton, "无法解析游戏类型: 冰壶，使用默认值 Badminton"},
        {"", "Tennis_Court", Tennis, "从预制体名称推断游戏类型: Tennis_Court -> Tennis"},
        {"", "", Badminton, "[WARNING] ⚠   未指定游戏类型，使用默认值: Badminton"},
    };
    for (const auto& [typeName, templateName, type, logged] : cases) {
        ParsedDialogueData line{.nodeType = ParsedDialogueData::NodeType::Game, .nodeId = "match", .content = "比赛"};
        line.gamePrefabName = templateName;
        line.gameTypeName = typeName;
        NodeGraph graph;
        // The log runs on through the cases, and the message of the second is contained in that of
        // the first. Its count is therefore already 1 here, and the difference is what has to be
        // 1.
        const int before = player.CountInLog(logged);
        DialogueNodeGeneratorUtil::GenerateNodesForGraph(graph, {line});
        EXPECT_EQ(graph.NodesOf<GameNode>().at(0)->gameType, type) << typeName << templateName;
        EXPECT_EQ(player.CountInLog(logged) - before, 1) << logged;
    }
}

TEST_F(NovelStoryTest, AChoiceCountsItsHiddenOptionsAndAConditionReadsItsFlag) {
    Begin(
        {"[q] #CHOICE#：问\n- 甲 -> no\n- 乙 -> no [if:cat_racket==true]\n- 丙 -> if [set:owned_up=true]\n[if] #IF# "
         "owned_up == true -> yes | no\n[no] 我：否\n[yes] 我：是"});
    // 乙 is hidden, so 丙 is second on the screen but third in the script. Counting the shown
    // options alone would follow 乙 to no. Arriving at yes also proves that owned_up was set before
    // the condition read it.
    Play("see not \"乙\"\ntap \"丙\"");
    EXPECT_EQ(Line(), "yes");
    EXPECT_EQ(player.CountInLog("'乙' -> no [条件: cat_racket==True]"), 1);
    EXPECT_EQ(player.CountInLog("'丙' -> if [设置: owned_up=True]"), 1);
    // The text spans two log lines, so it matches only if the assignment comes directly after the
    // saved id.
    EXPECT_EQ(player.CountInLog("原始文本ID已保存: if\n[INFO]       设置变量: owned_up = True"), 1);

    player.Allow("找不到变量: unknown_flag");
    Generate("[if] #IF# unknown_flag == true -> a | a\n[a] 我：一");
    EXPECT_EQ(player.CountInLog("[ERROR] ✗   找不到变量: unknown_flag"), 1);
}

TEST_F(NovelStoryTest, ThreeChoicesWithAnAnchorMissingAllStandInTheRow) {
    SceneObject& panel = *FindObject("Choices", Inactive::Include);
    // Removed at once, before the choices are placed. With one anchor gone, all three must use the
    // even row from -550 to 550; mixing it with the remaining anchors could put them out of line.
    DestroyNow(panel.FindChild("Middle"));
    Begin({"[q] #CHOICE#：问\n- 甲 -> a\n- 乙 -> a\n- 丙 -> a\n[a] 我：完"});
    Play("see \"丙\"");
    std::vector<float> places;
    for (const Button* button : panel.GetAllInChildren<Button>())
        places.push_back(button->GetTransform().anchoredPosition.x);
    EXPECT_THAT(places, testing::ElementsAre(-550, 0, 550));
}

TEST_F(NovelStoryTest, ALineOrAChoiceThatComesUpBehindASubScreenWaitsForTheReturn) {
    Begin(
        {"[a] 我：一 -> b\n[b] 我：这句话要打上老半天才能打完 -> fx\n[fx] #ANIM#<渐黑>：黑 -> q\n[q] #CHOICE#：问\n- "
         "好 -> z\n[z] 我：完"});
    // The history opens while the long line b is still being typed. Later the save screen covers
    // the animation, so the choice comes up behind it, and it must be there to tap after the
    // return.
    Play("tap @Continue\ntap @ShowHistory\nwait 3\ntap @Back\ntap @Continue\ntap @OpenSaves\nwait 8");
    EXPECT_EQ(Line(), "q");
    Play("tap @Back\ntap \"好\"");
    EXPECT_EQ(Line(), "z");
}

TEST_F(NovelStoryTest, AutoModeStandsStillBehindASubScreenAndHandsALineBackWhenSwitchedOff) {
    Begin({ThreeLines});
    SetAuto(true);
    Play("tap @ShowHistory\nwait 5");
    EXPECT_EQ(Line(), "a");
    Play("tap @Back\nwait 1.6\ntap @OpenAchievements\nwait 5");
    EXPECT_EQ(Line(), "b");
    // The wait begins again on the return.
    Play("tap @Back\nwait 1.5");
    EXPECT_EQ(Line(), "b");
    Play("wait 1");
    ASSERT_EQ(Line(), "c");
    ASSERT_TRUE(DialogueManager::Instance->IsAutoDialogueWaiting());
    // Switched off during the wait on the last line. That wait must not end the story by itself,
    // and one Continue by hand must be enough to do so.
    Play(
        "tap \"自动 ON\"\nwait 5\nsee not log \"所有故事图表执行完毕\"\ntap @Continue\nsee log "
        "\"所有故事图表执行完毕\"");
}

TEST_F(NovelStoryTest, AChapterThatEndsUnderItsCardGoesOnAndAutoModeMayBeSwitchedOffUnderIt) {
    // The middle chapter is a single sound, so it is over while its title card is still up; the
    // story must reach the third chapter all the same.
    Begin({"[a] 我：一", "[short] #AUDIO#<sounds/pop>：啵", ThreeLines});
    SetAuto(true);
    player.Await("the third chapter", [] { return Story().CurrentGraphIndex() == 2; });
    SetAuto(false);
    Play("tap @Continue");
    EXPECT_EQ(Line(), "b");
}

TEST_F(NovelStoryTest, OnlyTheCurrentNodeCanMoveTheStoryOn) {
    Begin({"[a] 我：一 -> b\n[b] 我：二 -> q\n[q] #CHOICE#：问\n- 好 -> z\n[z] 我：完", ThreeLines});
    NodeGraph& graph = *Story().CurrentGraph();
    // The story stands at a, so neither another node nor a choice made early may move it.
    Story().ProgressToNextNode(*graph.GetNodeByOriginalTextId("b"));
    Story().ProgressToNextNode(*graph.GetNodeByOriginalTextId("z"));
    graph.NodesOf<ChoiceNode>().at(0)->MakeChoice(0);
    player.Wait(5);
    // Needed beside the check of the line: if z had ended the chapter, the story would be in
    // ThreeLines, whose first line is also called a.
    EXPECT_EQ(Story().CurrentGraphIndex(), 0);
    EXPECT_EQ(Line(), "a");
}

TEST_F(NovelStoryTest, AGameThatCannotStartHandsTheScreenBackToTheStory) {
    player.Allow("Tennis");
    // Should the match fail to start, the story goes on from g to a, and the Continue below
    // reaches b only if the dialogue screen is back.
    Begin({"[g] #GAME#<网球>：比赛 -> a\n" + std::string(ThreeLines)});
    Play("tap @Continue");
    EXPECT_EQ(Line(), "b");
}

TEST_F(NovelStoryTest, ADoubleTapMakesNoChoice) {
    Begin({"[a] 我：一 -> q\n[q] #CHOICE#：问\n- 好 -> z\n[z] 我：完"});
    // TapAt counts y from the other edge than the play script does, so this is the same point as
    // 960,974 below.
    const Vec2 onTheChoice{960, ScreenSize.y - 974};
    player.TapAt(onTheChoice);
    // The second tap follows so soon that it falls where the choice is coming up, and must not
    // count as an answer. A tap made a second later does.
    player.Wait(0.15f);
    player.TapAt(onTheChoice);
    player.Wait(1);
    EXPECT_EQ(Line(), "q");
    Play("tap 960,974\nwait 0.1");
    EXPECT_EQ(Line(), "z");
}

TEST_F(NovelStoryTest, TheMenuEndsTheStoryWhereverItStands) {
    Begin({"[m] #AUDIO#<sounds/pop>：啵 -> a\n[a] 我：一 -> fx\n[fx] #ANIM#<渐黑>：黑 -> b\n[b] 我：二", ThreeLines});
    // Switched on once for all three rounds, since the story has to reach each moment by itself.
    SetAuto(true);
    const std::function<bool()> moments[] = {
        [] { return Line() == "a"; },
        [] { return Line() == "fx"; },
        [] { return DialogueManager::Instance->IsAutoDialoguePaused(); },
    };
    for (const auto& moment : moments) {
        player.Await("the moment", moment);
        player.Wait(0.3f);
        Screens().ReturnToMainMenu();
        // Long enough for a leftover step to move the story into the second chapter, which would
        // show in the current line or in the chapter index of slot 0.
        player.Wait(15);
        EXPECT_TRUE(Screens().IsAtMainMenu());
        EXPECT_EQ(Line(), "");
        EXPECT_EQ(Saves().GetSaveData(0)->currentGraphIndex, 0);
        Play("tap \"开始故事\"");
    }
}

TEST_F(NovelStoryTest, TheMenuEndsAMatchAndGetsItsMusicBack) {
    Story().JumpToGraph("5-match");
    Play(
        "bot read-novel\ntap \"久等了\"\nbot read-novel\ntap @MatchSettings\ntap \"返回主菜单\"\ntap \"回去吧\"\nsee "
        "\"开始故事\"");
    EXPECT_FALSE(MiniGameManager::Instance->GetCurrentGameInstance());
    EXPECT_EQ(MusicManager::Instance->GetCurrentTrack()->audioClip->Name(), "music/menu-day");
    // The settings hold the time scale at 0 during a match, so leaving through them has to set it
    // back to 1, or the menu would stand still.
    EXPECT_EQ(Time::Scale(), 1);

    Play("tap @QuickMatch\ntap @MatchSettings\nsee \"完成\"\nwait 1");
    EXPECT_EQ(Time::Scale(), 0) << "the match goes on behind the settings";
    Play("tap \"完成\"\nsee not scene SettingsScene\nwait 0.1");
    EXPECT_EQ(Time::Scale(), 1);
    Screens().ReturnToMainMenu();
    Play("tap @QuickMatch\nbot badminton-lose\nsee \"开始故事\"");
    // Index 4 is 5-match, the chapter left above. A quick match ends at the menu, and its result
    // must not be taken for that of the story's match.
    EXPECT_EQ(Story().CurrentGraphIndex(), 4) << "the abandoned story went on";
}

TEST_F(NovelStoryTest, AVideoThatEndsWithinItsFadeLeavesTheScreenUsable) {
    Screens().OnVideoPlaybackStarted();
    player.Wait(0.2f);
    // No tap point while the fade covers the button. The video then ends before the fade does, and
    // the late end of the fade must not leave the menu blocked.
    EXPECT_FALSE(Target::Named("StartStory").TapPoint());
    Screens().OnVideoPlaybackEnded();
    Play("wait 5\ntap @OpenCredits\nsee \"特别鸣谢\"");
}

}  // namespace
}  // namespace afterhours
