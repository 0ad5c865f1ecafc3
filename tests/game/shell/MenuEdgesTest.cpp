/*
 * Walks through the screens on a phone and looks for badly placed touch targets on each. Every
 * script goes on from the screen where the last one ended, so the order of the calls within a test
 * matters.
 */
#include "support/GameTest.h"
#include "support/Reach.h"

namespace afterhours {
namespace {

// The menus, the novel and the match on a phone: every button in reach of a finger, clear of the rounded corners.
class MenuEdgesTest : public testing::Test {
protected:
    // The extra second lets panels finish moving before their targets are measured. A failure
    // names the screen and the walk goes on.
    void ExpectInReach(const char* screen, std::string_view script) {
        player.Run(script);
        player.Wait(1);
        EXPECT_THAT(BadTargets(), testing::IsEmpty()) << screen;
    }

    Playtest player{PlaytestOptions{.android = true}};
};

// Each script first closes what the one before it opened.
TEST_F(MenuEdgesTest, TheSelectionTheMenusAndTheSettings) {
    ExpectInReach("selection", "see scene SelectScene");
    ExpectInReach("notice", "tap \"熄灯之后\"\nsee \"更新公告\"");
    ExpectInReach("menu", "tap \"知道了\"\nsee not scene UpdateNoticeScene");
    ExpectInReach("credits", "tap @OpenCredits\nsee \"特别鸣谢\"");
    ExpectInReach("modes", "tap @CloseCredits\nsee not \"特别鸣谢\"\ntap @OpenModePanel");
    ExpectInReach("nickname", "tap \"选好了\"\ntap \"开始游戏\"\nsee \"怎么称呼\"");
    ExpectInReach("settings", "tap \"再想想\"\ntap @Settings\nsee \"版本 v\"");
    ExpectInReach("achievements",
                  "tap \"完成\"\nsee not scene SettingsScene\ntap @OpenAchievements\ntap @ToAchievements");
}

// Leaves the novel through its settings at the end, because the match is reached from the main
// menu.
TEST_F(MenuEdgesTest, TheNovel) {
    ExpectInReach("menu", "include common/novel-menu.play");
    ExpectInReach("line", "tap \"开始故事\"\nsee \"第一章\"\nwait 3\ntap 960,400\nsee @Prompt");
    ExpectInReach("history", "tap @ShowHistory");
    ExpectInReach("choice", "tap @Back\nbot read-novel\nsee \"对，我说的，怎么了\"");
    ExpectInReach("saves", "tap @OpenSaves\ntap \"保存到槽位 1\"\ntap @Slot1\nsee @Load");
    ExpectInReach("settings", "tap @Back\ntap @OpenSettings\nsee \"返回主菜单\"");
    ExpectInReach("match", "tap \"返回主菜单\"\ntap \"回去吧\"\ninclude common/novel-to-match.play\nsee \"该你了\"");
}

}  // namespace
}  // namespace afterhours
