// What play recorded outlasts any edit of a list and any number of later runs: an unlock is kept whatever copies of
// another crowd its list, and a run is counted once as long as a save of it can be loaded.
#include "ProgressTest.h"
#include "engine/platform/Preferences.h"
#include "game/missions/PhoneRoomItem.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/settings/Reach.h"
#include "support/NightTest.h"

namespace afterhours {
namespace {

constexpr std::string_view UnlocksFile = "NewAchievementData.json";
constexpr std::string_view StatsFile = "LifetimeGameStats.json";

std::vector<int> UnlocksIn(std::string_view file) {
    std::vector<int> ids;
    const Value store = Value::ParseJson(Files::Read(file).value_or("{}"));
    for (const Value& id : store.Require("unlockedAchievementIds").AsList()) ids.push_back(int(id.AsInteger()));
    return ids;
}

// Both copies of the store, as an edit made before the game started would leave them: a hundred copies of 14, then 2.
TEST_F(GameTest, AnUnlockIsKeptWhateverCopiesOfAnotherCrowdItsList) {
    std::string ids;
    for (int copy = 0; copy < 100; ++copy) ids += "14,";
    ASSERT_TRUE(Files::Write(UnlocksFile, R"({"saveVersion":"2.0","unlockedAchievementIds":[)" + ids + "2]}"));
    player.Restart();

    Play(
        "include common/menu.play\nbot failed-ending\nsee scene GameEndScene\nsee log "
        "\"(ID:20)\"");
    EXPECT_EQ(UnlocksIn(UnlocksFile), (std::vector{14, 2, 20}));
    EXPECT_EQ(UnlocksIn(std::string(UnlocksFile) + ".good"), (std::vector{14, 2, 20}));

    // The store is written again as the game loses focus.
    player.Restart();
    Play("tap @CloseNotice\nsee not scene UpdateNoticeScene");
    NewAchievementManager::Instance->SaveAchievementsToJSON();
    EXPECT_EQ(UnlocksIn(UnlocksFile), (std::vector{14, 2, 20}));
}

class CountedRunTest : public ProgressTest {
protected:
    // The totals as they stand in the file.
    static Value Totals() { return Value::ParseJson(Files::Read(StatsFile).value_or("{}")); }
    static int Total(const char* name) { return int(Totals().Require(name).AsInteger()); }

    // Ends the run on the failed ending, whose screen counts it.
    void EndTheRun() {
        Flow().FinishGame(GameSessionEndingType::Failed, "");
        Play("see scene GameEndScene\nwait 1");
    }

    // The totals of `runs` counted runs, all failed, with the run's own among them.
    static void CountedBefore(const std::string& run, int runs, bool asTheNewest) {
        Value totals = Totals();
        for (Value& field : totals.items) {
            if (field.key == "completedGameCount" || field.key == "failedEndingCount") {
                field.text = std::to_string(runs);
            }
            if (field.key != "committedSessionIds") continue;
            field.items.clear();
            for (int other = 1; other < runs; ++other) {
                field.items.push_back(Value::Of(Value::Kind::Text, Format("{0:00000}", other) + run.substr(5)));
            }
            field.items.insert(asTheNewest ? field.items.end() : field.items.begin(),
                               Value::Of(Value::Kind::Text, run));
        }
        ASSERT_TRUE(Files::Write(StatsFile, totals.ToJson(true)));
    }
};

// A save made by hand near the end, which no later save overwrites, played to the end again after 300 counted runs,
// with its own the oldest and then the newest of them.
TEST_F(CountedRunTest, ARunIsCountedOnceHoweverManyRunsComeAfterIt) {
    player.Allow("已结算");
    player.Allow("本局累计统计未写入");
    Play(
        "tap @OpenModePanel\ntap @UltraFastMode\ntap @CloseModePanel\ninclude common/start.play\nsee log \"第 1 "
        "回合开始\"");
    ASSERT_TRUE(Saves().SaveGame(4, false));
    EndTheRun();
    const std::string run = Stats().Data().sessionId;
    const std::string countedAgain = Format("Session {0} 已结算，忽略重复调用。", run);
    ASSERT_EQ(Total("completedGameCount"), 1);

    for (const bool asTheNewest : {false, true}) {
        SCOPED_TRACE(asTheNewest ? "the newest" : "the oldest");
        CountedBefore(run, 300, asTheNewest);
        Reboot();
        const int warned = player.CountInLog(countedAgain);
        Load(4);
        Play("see @Door");
        EndTheRun();
        EXPECT_EQ(Total("completedGameCount"), 300);
        EXPECT_EQ(Total("failedEndingCount"), 300);
        EXPECT_EQ(player.CountInLog(countedAgain), warned + 1);
        EXPECT_THAT(Stats().LifetimeData().committedSessionIds, testing::Contains(run));
        EXPECT_EQ(Stats().LifetimeData().committedSessionIds.size(), Reach::Runs.count);
    }
}

}  // namespace
}  // namespace afterhours

namespace afterhours {
namespace {

// Lists filled to their count with entries that play never writes, as an edit could fill them: what play adds is
// kept, for such an entry makes room, and what is written reads back whole.
// Entries from 100 on, each its number between the two texts.
std::string Junk(int count, std::string_view before, std::string_view after = "") {
    std::string list;
    for (int entry = 100; entry < 100 + count; ++entry) {
        list.append(entry > 100 ? "," : "").append(before).append(std::to_string(entry)).append(after);
    }
    return list;
}

TEST_F(ProgressTest, AnUnlockFindsRoomInAListFullOfIdsThatNameNoAchievement) {
    Write(std::string(UnlocksFile), R"({"unlockedAchievementIds":[)" + Junk(64, "") + "]}");
    Reboot();
    ASSERT_TRUE(Achievements().TriggerAchievement(1));
    const std::vector<int> kept = UnlocksIn(UnlocksFile);
    EXPECT_EQ(kept.size(), Reach::Achievements.count);
    EXPECT_EQ(kept.back(), 1);
    Achievements().LoadAchievementsFromJSON();
    EXPECT_TRUE(Achievements().IsAchievementUnlocked(1));
}

TEST_F(GameTest, AnUnlockOfTheNovelFindsRoomInAListFullOfIdsThatNameNoAchievement) {
    Play("include common/novel-menu.play");
    AchievementManager& achievements = *AchievementManager::Instance;
    ASSERT_TRUE(
        Files::Write("AchievementData.json", R"({"unlockedAchievements":[)" + Junk(64, "\"gone-", "\"") + "]}"));
    achievements.LoadAchievementsFromJSON();
    ASSERT_TRUE(achievements.UnlockAchievementById("rematch"));
    const Value kept = Value::ParseJson(*Files::Read("AchievementData.json")).Require("unlockedAchievements");
    EXPECT_EQ(kept.AsList().size(), Reach::Achievements.count);
    achievements.LoadAchievementsFromJSON();
    EXPECT_TRUE(achievements.IsAchievementUnlocked("rematch"));
}

// Keys that the game never asks for come first in the file's order, and fill the list of numbers.
TEST_F(GameTest, ThePreferencesKeepTheGamesOwnKeysBesideAListFullOfOthers) {
    ASSERT_TRUE(Files::Write("preferences.json", R"({"ints":[)" + Junk(512, R"({"key":"A)", R"(","value":1})") + "]}"));
    player.Restart();
    Play("include common/menu.play");
    Preferences::SetInt("Probe", 7);
    ASSERT_TRUE(Preferences::Save());
    player.Restart();
    // The game that was chosen is remembered: it opens on its menu.
    Play("tap @CloseNotice\nsee not scene UpdateNoticeScene\nsee scene MainMenuScene");
    EXPECT_EQ(Preferences::GetInt("Probe"), 7);
    EXPECT_LE(Value::ParseJson(*Files::Read("preferences.json")).Require("ints").AsList().size(), 512u);
}

class PhoneListTest : public NightTest {};

TEST_F(PhoneListTest, MessagesReadBesideAListFullOfIdsThatNameNoMessageAreSavedWhole) {
    PhoneRoomItem& phone = *PhoneRoomItem::Instance;
    phone.RestoreSaveState(R"({"isActive":true,"isInteractable":true,"readMessageIds":[)" +
                           Junk(int(Reach::Names.count), "\"gone-", "\"") + "]}");
    phone.ReadGroupMessagesAndBuildText();
    const Value read = Value::ParseJson(phone.CaptureSaveState()).Require("readMessageIds");
    ASSERT_THAT(read.AsList(), testing::Not(testing::IsEmpty()));
    EXPECT_LE(read.AsList().size(), Reach::Names.count);
    for (const Value& id : read.AsList()) EXPECT_THAT(id.AsText(), testing::Not(testing::StartsWith("gone-")));
}

}  // namespace
}  // namespace afterhours
