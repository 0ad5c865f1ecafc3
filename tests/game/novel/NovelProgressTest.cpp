/*
 * Checks what the visual novel keeps beyond a single line of story: save slots, flags,
 * achievements and display settings, along with the ending screen. Several tests plant raw text in
 * Preferences or in a file, make the game read it by a load or a restart, and then look both at
 * the objects in memory and at the text written back. A log message that a test provokes on
 * purpose is passed to player.Allow before the step that causes it.
 */
#include "engine/core/Json.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Steam.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/novel/NovelTest.h"
#include "game/novel/achievements/Achievement.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/novel/screens/NovelEndingScreen.h"
#include "game/novel/screens/NovelSaveScreen.h"
#include "game/settings/ResolutionManager.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {
namespace {

using NovelProgressTest = NovelTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Looked up on each call, so no test keeps a reference across player.Restart().
AchievementManager& Achievements() {
    return *AchievementManager::Instance;
}

TEST_F(NovelProgressTest, ASlotKeepsItsFormat) {
    // Fixed first, because saveTime and the relative dates below are both reckoned from this
    // moment.
    Calendar::SetNow(DateTime{2025, 3, 4, 9, 5, 6});
    SaveData data;
    data.boolVariables = {{"owned_up", true}};
    data.SetCurrentGraphInfo(Story().NodeGraphs()[0]);
    EXPECT_EQ(Json::Compact(data),
              R"({"currentGraphIndex":0,"boolVariables":[{"name":"owned_up","value":true}],)"
              R"("currentGraphId":"1-bell","currentGraphName":"第一章 梦话也算数","saveTime":"2025-03-04 09:05:06"})");
    // Yesterday goes by the calendar: 23:59 is about nine hours back. The weekday form ends after
    // seven full days instead: 10:00 on 25 February is 6 days and 23 hours back and shows its
    // weekday, while 09:00 on the same date is just over 7 days back and shows month and day. Text
    // that is no date comes out as stored.
    const std::pair<const char*, const char*> times[] = {
        {"2025-03-04 00:01:00", "今天 00:01"},
        {"2025-03-03 23:59:00", "昨天 23:59"},
        {"2025-02-25 10:00:00", "星期二 10:00"},
        {"2025-02-25 09:00:00", "02/25 09:00"},
        {"放学后", "放学后"},
        {"", "未知时间"},
    };
    for (const auto& [stored, shown] : times) EXPECT_EQ(NovelSaveScreen::FormatSaveTime(stored), shown);
}

TEST_F(NovelProgressTest, ALoadRestoresTheSavedFlagsAloneAndMendsItsChapter) {
    Story().SetTransitionEnabled(false);
    Flags().SetValue("cat_racket", true);
    // The slot has an index but no chapter name; loading finds 3-training at index 2 and writes
    // that name back. It does not list cat_racket, so the value set above must not survive the
    // load.
    Preferences::SetString(
        "SaveSlot_1",
        R"({"currentGraphIndex":2,"boolVariables":[{"name":"owned_up","value":true},{"name":"gone","value":true}]})");
    Saves().LoadGame(1);
    EXPECT_TRUE(Flags().GetValue("owned_up"));
    EXPECT_FALSE(Flags().GetValue("cat_racket"));
    EXPECT_EQ(Story().CurrentGraph()->Name(), "3-training");
    EXPECT_THAT(Preferences::GetString("SaveSlot_1"), testing::HasSubstr("3-training"));
    Play("tap @Continue");

    player.Allow("无效的图表索引");
    player.Allow("图表引用无效");
    // An index past the last chapter falls back to chapter 0.
    Preferences::SetString("SaveSlot_1", R"({"currentGraphIndex":70})");
    Saves().LoadGame(1);
    EXPECT_EQ(Story().CurrentGraphIndex(), 0);
}

TEST_F(NovelProgressTest, ADamagedSlotShowsAsLostCanBeDeletedAndLeavesTheStoryRunning) {
    Begin({"[a] 我：一 -> b\n[b] 我：二"});
    // Cut off after the colon, so it cannot be parsed. The slot must still be listed, or the
    // player would have no Delete button to clear it with.
    Preferences::SetString("SaveSlot_3", R"({"currentGraphIndex":)");
    player.Allow("槽位 3");
    // Slot 0 offers no Delete. At the end one Continue takes the story from a to b, so the failed
    // load has not moved it.
    Play(R"(tap @OpenSaves
            tap @Slot0
            see "自动保存时间"
            see not @Slot0/Delete
            see "未知时间"
            tap "数据丢失 | 手动存档"
            see not "自动保存时间"
            tap @Load
            see log "槽位 3 的存档数据损坏"
            tap @Slot3/Delete
            tap @DeleteQuestion/Confirm
            see not "数据丢失"
            tap @Back
            tap @Continue)");
    EXPECT_EQ(Line(), "b");
}

// A save or a delete that the player pressed for is told on the save screen each time that it fails, in the words of
// its cause, and changes no slot; the chapter's own save is told once, at the top of the screen.
TEST_F(NovelProgressTest, SavingTakesTheLowestFreeSlotAndEachRefusalByHandIsToldWhereItWasPressed) {
    Begin({"[a] 我：一"});
    // Leaves 3 as the one gap below the taken slots, so the save button has to offer it.
    for (const int slot : {1, 2, 4, 5, 6, 7, 8, 9}) ASSERT_TRUE(Saves().SaveGame(slot));
    player.Allow("preferences were not saved");
    Play("tap @OpenSaves\nsee @Advice/Words");
    Label& hint = *FindObject("Advice")->FindChild("Words")->Get<Label>();
    const std::string advice = hint.text;
    Files::SetWriteFault([](auto, auto) { return true; }, ENOSPC);
    for (int press = 0; press < 2; ++press) {
        // Cleared before each press; otherwise the words of the first refusal would pass for those
        // of the second.
        hint.text.clear();
        Play("tap \"保存到槽位 3\"\nsee \"没能保存到槽位 3。\"");
        EXPECT_THAT(hint.text, HasSubstr("存储空间好像满了"));
    }
    EXPECT_FALSE(Saves().HasSave(3));
    for (int press = 0; press < 2; ++press) {
        hint.text.clear();
        Play("tap @Slot4/Delete\ntap @DeleteQuestion/Confirm\nsee \"没能删掉存档 4。\"");
    }
    EXPECT_TRUE(Saves().HasSave(4));
    EXPECT_EQ(player.CountInLog("[文件]"), 0);

    // Two failures in a row on slot 0 give one notice and one log line, where the four refusals by
    // hand gave no such line.
    EXPECT_FALSE(Saves().SaveGame(0));
    EXPECT_FALSE(Saves().SaveGame(0));
    Play("see \"没能保存设置和《放学以后》的存档：存储空间好像满了\"\nsee not \"没能保存设置\"");
    EXPECT_EQ(player.CountInLog("[文件]"), 1);
    Files::SetWriteFault({});
    // The same button now fills slot 3, which leaves no slot free, and the hint returns to its
    // first advice.
    Play("tap \"保存到槽位 3\"\nsee \"存档槽位已满\"");
    EXPECT_EQ(hint.text, advice);
}

TEST_F(NovelProgressTest, TheAchievementStoreIsCleanedAndADamagedOneSetAside) {
    ASSERT_TRUE(Files::Write("AchievementData.json", R"({"unlockedAchievements":[" a ","a","","b"]})"));
    // The restart makes the game read the planted file. " a " is trimmed to "a", which makes the
    // next entry a duplicate, and the empty one is dropped.
    player.Restart();
    Play("see scene SampleScene");
    EXPECT_THAT(Achievements().GetUnlockedAchievements(), ElementsAre("a", "b"));

    ASSERT_TRUE(Files::Write("AchievementData.json", R"({"unlockedAchievements":["rem)"));
    player.Allow("[成就系统]</color> 加载失败");
    player.Restart();
    Play("see scene SampleScene");
    // Unlocking writes a new store, so the damaged text must be in the .bak file by then or it
    // would be lost. The id is trimmed here too.
    EXPECT_TRUE(Achievements().UnlockAchievementById(" rematch "));
    EXPECT_EQ(Files::Read("AchievementData.json.bak"), R"({"unlockedAchievements":["rem)");
    Play("see file AchievementData.json \"ACH_REMATCH\"");
}

TEST_F(NovelProgressTest, AnUnlockWaitsForItsConditionsAndItsNoticeForItsTurn) {
    Achievements().FindAchievementByLocalId("rematch")->unlockConditions = {{Flags().GetVariable("owned_up"), true}};
    EXPECT_FALSE(Achievements().UnlockAchievementById("rematch"));
    Flags().SetValue("owned_up", true);
    EXPECT_TRUE(Achievements().UnlockAchievementById("rematch"));
    // Both unlocks succeed at once, but their notices queue: the second title stays hidden while
    // the first is up.
    EXPECT_TRUE(Achievements().UnlockAchievementById("say_cheese"));
    Play("see \"哑铃承运人\"");
    EXPECT_FALSE(Target::Text("请看镜头").IsVisible());
    Play("see \"请看镜头\"");
}

TEST_F(NovelProgressTest, SteamGetsOnlyWhatItLacks) {
    struct FakeSteam : SteamUserStats {
        std::optional<bool> GetAchievement(std::string_view name) override { return name == "ACH_REMATCH"; }
        // emplace_back returns the stored name, which is not empty, so one expression records the
        // call and reports success.
        bool SetAchievement(std::string_view name) override { return !calls.emplace_back(name).empty(); }
        bool StoreStats() override { return !calls.emplace_back("store").empty(); }
        std::vector<std::string> calls;
    } steam;
    // Unlocked before Steam is connected, so connecting has to catch up: one missing name is sent,
    // then a single store.
    for (const char* id : {"rematch", "say_cheese"}) Achievements().UnlockAchievementById(id);
    Steam::Connect(&steam);
    player.Wait(1);
    // steam is a local object, so it is disconnected before it goes out of scope.
    Steam::Connect(nullptr);
    EXPECT_THAT(steam.calls, ElementsAre("ACH_SAY_CHEESE", "store"));
}

TEST_F(NovelProgressTest, LeavingASecondEndingEarlyStopsItsReveal) {
    auto& ending = *UIManager::Find<NovelEndingScreen>();
    int revealed = 0;
    ending.ShowGameEnd(nullptr, std::nullopt, [&] { ++revealed; });
    // Comes while the first ending is up and must not replace its default title.
    ending.ShowGameEnd(nullptr, "ignored", [&] { ++revealed; });
    Play("see \"游戏结束\"\nwait 4\ntap \"回到主菜单\"");
    ending.ShowGameEnd(nullptr, "again", [&] { ++revealed; });
    Play("tap \"回到主菜单\"\nwait 5");
    // Counts all three calls, so the ending that was left early added nothing during the wait.
    EXPECT_EQ(revealed, 1);
    EXPECT_TRUE(Screens().IsAtMainMenu());
}

TEST_F(NovelProgressTest, AStoppedEndingLeavesTheMenuUp) {
    auto& ending = *UIManager::Find<NovelEndingScreen>();
    ending.ShowGameEnd(nullptr, std::nullopt, [] { ADD_FAILURE() << "the reveal went on"; });
    // Stopped in the same step as it was shown; the tap on the credits then proves that nothing
    // still covers the menu.
    ending.StopGameEnd();
    Play("wait 5\ntap @OpenCredits");
}

TEST_F(NovelProgressTest, TheStoredShowAllFlagDecidesWhichResolutionsAreListedAtStartUp) {
    const auto standard = ResolutionManager::GetResolutionDisplayNames();
    // The last standard entry may stand elsewhere in the full list, so the final check compares
    // names, not indices.
    ResolutionManager::ApplyResolution(static_cast<int>(standard.size()) - 1, false);
    Preferences::SetInt("ShowAllResolutions", 1);
    Preferences::Save();
    player.Restart();
    Play("see scene SampleScene\nwait 1");

    const Dropdown& list = *FindObject("Options", Inactive::Include)->GetInChildren<Dropdown>(Inactive::Include);
    EXPECT_NE(list.Options(), standard);
    EXPECT_EQ(list.Options().at(list.Value()), ResolutionManager::GetCurrentResolution().DisplayName());
}

TEST_F(NovelProgressTest, WithoutTheSceneManagerTheSettingsAreTheNovelsOwn) {
    Begin({"[a] 我：一"});
    GlobalSceneManager::Instance = nullptr;
    player.Allow("回退到本地 settingsCanvas");
    Play("tap @OpenSettings\ntap @Options/Music/Slider\nsee \"50%\"\ntap \"显示所有分辨率\"");
    // The tap lands near the middle of the slider, not exactly on it, hence the tolerance.
    EXPECT_NEAR(Preferences::GetFloat("MusicVolume"), 0.5f, 0.01f);
    EXPECT_EQ(Preferences::GetInt("ShowAllResolutions"), 1);
    Play("tap \"回到主菜单\"\ntap @OpenSettings\nsee \"50%\"\nsee not \"回到主菜单\"\ntap @Back\nsee \"开始故事\"");
}

}  // namespace
}  // namespace afterhours
