#include <functional>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/novel/DialogueManager.h"
#include "game/story/CharacterPortrait.h"
#include "game/story/DialogueUIManager.h"
#include "game/story/NewStoryManager.h"
#include "game/story/NodeGraphComponent.h"
#include "support/GameTest.h"

namespace afterhours {
namespace {

// Both games wait this long after a line in auto mode.
constexpr float AutoWait = 2;

// One of the two games: entered, the novel from a first launch and the run from the novel's menu; played from its own
// menu to a story in auto mode; and left for that menu again.
struct Game {
    const char* enter;
    const char* reach;
    const char* leave;
    const char* line;  // Whole, as the box shows it once typed, with a next line and a new picture soon after it.
    std::function<std::string()> shownLine;
    std::function<std::string()> shownPicture;
    std::function<bool()> isTyping;
};

SceneObject& NovelScreen(std::string_view part) {
    return *FindObject("Game", Inactive::Include)->FindChild(part);
}

const Game TheNovel{
    "include common/novel-menu.play",
    "tap \"开始故事\"\nsee \"每个人都有一项特长\"\ntap \"自动 OFF\"\ntap \"开启\"",
    "tap \"自动 ON\"\ntap @OpenSettings\ntap \"返回主菜单\"\ntap \"回去吧\"\nsee \"开始故事\"",
    "所以分班两百多天了，我一直不知道放学以后的学校长什么样。我猜是关着的。",
    [] { return NovelScreen("Box/Line").Get<Label>()->text; },
    [] {
        const Image& portrait = *NovelScreen("Picture").Get<Image>();
        return portrait.picture && portrait.Owner().IsActiveSelf() ? portrait.picture->Name() : "";
    },
    [] { return DialogueManager::Instance->IsTyping(); },
};

const Game TheRun{
    "tap \"去玩《熄灯之后》\"\nsee scene MainMenuScene",
    "include common/start.play\nwait 5\nstep 入住酒店\nsee \"太阳快下山的时候\"\ntap \"自动 OFF\"\ntap \"开启\"",
    "tap @ReturnToMenu\nsee @Start",
    "人生得意须尽欢，谁先睡觉谁是小狗。兄弟们，冲啊——",
    [] { return FindObject("Line", Inactive::Include)->Get<Label>()->text; },
    [] {
        std::string keys;
        for (CharacterPortrait* portrait : NewStoryManager::Instance->CurrentGraphInstance()->AllPortraits()) {
            if (portrait->Get<CanvasGroup>()->alpha > 0) keys += portrait->CharacterKey() + " ";
        }
        return keys;
    },
    [] { return DialogueUIManager::Instance->IsTyping(); },
};

using CoveredLineTest = GameTest;

// Every screen that can come over a line, in both games. Behind it the line stands as it was, half typed or waiting in
// auto mode, and so does the picture; once it has gone the line is typed on, and then waits the whole of auto mode's
// wait, even if it had waited a while before the screen came.
TEST_F(CoveredLineTest, AutoModeHoldsTheLineBehindEveryScreenOverIt) {
    struct Case {
        const char* screen;
        const Game& game;
        const char* open;
        const char* close;  // Ends once the screen has gone.
    };
    const Case cases[] = {
        {"the novel's settings", TheNovel, "tap @OpenSettings\nsee \"完成\"",
         "tap \"完成\"\nsee not scene SettingsScene"},
        {"the novel's question before the menu", TheNovel, "tap @OpenSettings\ntap \"返回主菜单\"\nsee \"回去吧\"",
         "tap \"再玩会儿\"\ntap \"完成\"\nsee not scene SettingsScene"},
        {"the novel's history", TheNovel, "tap @ShowHistory\nsee @History/Back",
         "tap @History/Back\nsee not @History/Back"},
        {"the novel's saves", TheNovel, "tap @OpenSaves\nsee @Saves/Back", "tap @Saves/Back\nsee not @Saves/Back"},
        {"the novel's achievements", TheNovel, "tap @OpenAchievements\nsee @Achievements/Back",
         "tap @Achievements/Back\nsee not @Achievements/Back"},
        {"the run's settings", TheRun, "tap @Settings\nsee \"完成\"", "tap \"完成\"\nsee not scene SettingsScene"},
        {"the run's question before the menu", TheRun, "tap @Settings\ntap \"返回主菜单\"\nsee \"回去吧\"",
         "tap \"再玩会儿\"\ntap \"完成\"\nsee not scene SettingsScene"},
        {"the run's bag", TheRun, "tap @Bag\nsee @CloseBag", "tap @CloseBag\nsee not @CloseBag"},
    };
    const Game* playing = nullptr;
    for (const auto& [screen, game, open, close] : cases) {
        SCOPED_TRACE(screen);
        if (std::exchange(playing, &game) != &game) Play(game.enter);
        Play(game.reach);
        const std::string line = game.line;
        player.Await("the line to be typed", [&] {
            const std::string shown = game.shownLine();
            return game.isTyping() && !shown.empty() && line.starts_with(shown) && shown != line;
        });
        Play(open);
        ASSERT_TRUE(game.isTyping()) << "the screen came up over the typing";
        const std::string typed = game.shownLine();
        const std::string picture = game.shownPicture();
        player.Wait(10);
        EXPECT_EQ(game.shownLine(), typed) << "typed on behind the screen";
        EXPECT_EQ(game.shownPicture(), picture);
        Play(close);
        if (!player.Within(Playtest::Patience, [&] { return game.shownLine() == line && !game.isTyping(); })) {
            ADD_FAILURE() << "the line went by";
            Play(game.leave);
            continue;
        }

        player.Wait(AutoWait / 2);
        Play(open);
        player.Wait(10);
        EXPECT_EQ(game.shownLine(), line) << "passed behind the screen";
        EXPECT_EQ(game.shownPicture(), picture);
        Play(close);
        const float closed = Time::Now();
        player.Await("the next line", [&] { return game.shownLine() != line; });
        EXPECT_GE(Time::Now() - closed, AutoWait - 0.1f) << "the whole wait, once the screen has gone";
        Play(game.leave);
    }
}

// The run's history is no such screen: its story goes on under it.
TEST_F(CoveredLineTest, TheRunsStoryGoesOnUnderItsHistory) {
    Play(TheNovel.enter);
    Play(TheRun.enter);
    Play(TheRun.reach);
    const std::string line = TheRun.line;
    player.Await("the line", [&] { return TheRun.shownLine() == line; });
    Play("tap \"历史\"\nsee \"历史记录\"\nwait 10");
    EXPECT_NE(TheRun.shownLine(), line);
}

}  // namespace
}  // namespace afterhours
