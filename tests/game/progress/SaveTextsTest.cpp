// Every text and list of the player's files, found by walking them and the state texts nested in them, each made far
// longer than play makes it: ten megabytes of text or a hundred thousand entries, which no file may hold, and a few
// kilobytes or a few hundred entries, which a file may. Each is loaded in the game, its screen drawn, and what the game
// keeps of it held to what play writes, or the file refused as damaged, with its notice, for its good copy.
#include "FullestNightTest.h"
#include "ProgressTest.h"
#include "SearchDaySaveTest.h"
#include "TextsAndLists.h"
#include "engine/platform/Preferences.h"
#include "game/night/students/StudentTooltip.h"
#include "game/novel/SaveData.h"
#include "game/novel/SaveSystem.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/novel/screens/NovelSaveScreen.h"
#include "game/progress/AchievementHubController.h"
#include "game/search/SearchGameManager.h"
#include "game/search/map/ActivityPoint.h"
#include "support/DamageReports.h"

namespace afterhours {
namespace {

using namespace TextsAndLists;

struct Size {
    std::string_view name;
    std::size_t textBytes;
    std::size_t listEntries;
};
constexpr Size FarBeyond{"far beyond any file", HugeText, HugeList};
constexpr Size Long{"long", LongText, LongList};

// Some spots of a file, made that long together.
struct Case {
    std::string name;
    std::vector<Spot> spots;
    Size size;
};

// Each text and list alone, far beyond any file, and each list alone, long; the long texts together, those outside the
// state texts and those in them, for a file holds them all.
std::vector<Case> CasesOf(const std::string& base, const std::function<bool(const Spot&)>& wanted) {
    std::vector<Case> cases;
    Case texts{"the texts", {}, Long}, nested{"the texts in the state texts", {}, Long};
    for (const Spot& spot : EachSpot(base)) {
        if (!wanted(spot)) continue;
        cases.push_back({spot.name, {spot}, FarBeyond});
        if (spot.isList) cases.push_back({spot.name, {spot}, Long});
        if (!spot.isList) (spot.isNested ? nested : texts).spots.push_back(spot);
    }
    for (Case* each : {&texts, &nested}) {
        if (!each->spots.empty()) cases.push_back(std::move(*each));
    }
    return cases;
}

// Whether the read of the file was refused as damaged: the file was kept aside, and its good copy put in its place.
bool WasRefused(const std::string& file, const std::string& text) {
    const std::filesystem::path kept = Files::PathOf(file + ".bak");
    std::error_code ignored;
    const bool refused = std::filesystem::file_size(kept, ignored) == text.size();
    std::filesystem::remove(kept, ignored);
    return refused;
}

// What the game keeps of each case of a file, which is read, drawn and kept by `readDrawnAndKept`: the file holds the
// case in place of its base, as damage from outside puts it, and its good copy is the base.
void EachCase(const std::string& base, const std::string& file, const std::function<bool(const Spot&)>& wanted,
              const std::function<std::string()>& readDrawnAndKept) {
    const std::vector<Case> cases = CasesOf(base, wanted);
    EXPECT_THAT(cases, testing::Not(testing::IsEmpty()));
    for (const Case& each : cases) {
        SCOPED_TRACE(Format("{0}, {1}", each.name, each.size.name));
        const std::string text = Lengthened(base, each.spots, each.size.textBytes, each.size.listEntries);
        // Ten megabytes of text are too large to be read; a hundred thousand entries may be, held to a few.
        const bool tooLarge = text.size() > Files::LargestFile;
        if (!each.spots[0].isList) {
            EXPECT_EQ(tooLarge, each.size.textBytes == HugeText);
        }
        ASSERT_TRUE(Files::Write(file, base));
        ASSERT_TRUE(std::ofstream(Files::PathOf(file), std::ios::binary | std::ios::trunc) << text);
        const std::string kept = readDrawnAndKept();
        // A state text that is longer than play makes one is damaged as a whole, and so is its file.
        const bool refused = WasRefused(file, text);
        // Long texts are no damage: a file holds them, and its reader cuts them.
        if (tooLarge || !each.spots[0].isList) {
            EXPECT_EQ(refused, tooLarge);
        }
        for (const Spot& spot : each.spots) {
            const std::optional<Value> held = Find(kept, spot);
            EXPECT_TRUE(IsHeld(held)) << spot.name << ": " << held->ToJson(false).substr(0, 200);
        }
    }
}

class SaveTextsTest : public FullestNightTest {
protected:
    // Shows the slot in the list of saves, loads it, and shows every student of the night; gives what the night saves.
    std::string LoadedAndSavedAgain() {
        Play("tap @Load\nsee @Slot1\ntap @CloseSaves\nsee not @CloseSaves");
        // A file too large to be read was refused as it was listed, for the base, which one such case plays.
        const bool refused = std::filesystem::exists(Files::PathOf(std::string(SlotFile) + ".bak"));
        if (refused && std::exchange(playedARefusedFile, true)) return base;
        return LoadedShownAndSavedAgain();
    }

    bool playedARefusedFile = false;
};

TEST_F(SaveTextsTest, NoTextOrListOfASavedNightIsKeptLongerThanPlayMakesIt) {
    // A text cut to its length names nothing that the night has: a student, an item, a site. A list that the base
    // leaves empty is given texts, and one that holds records reads them as damage, which is told.
    DamageReports::Allow(player);
    for (const char* told : {"找不到", "未找到", "assetId="}) {
        player.Allow(told);
    }
    EachCase(
        base, std::string(SlotFile), [](const Spot&) { return true; }, [this] { return LoadedAndSavedAgain(); });
    ASSERT_EQ(player.CountInLog("Exception in"), 0);
}

}  // namespace
}  // namespace afterhours

namespace afterhours {
namespace {

using namespace TextsAndLists;

// The search day's map, saved when the day is ready, loaded and shown; the rest of the save is the night's.
TEST_F(SearchDaySaveTest, NoTextOrListOfASavedSearchDayIsKeptLongerThanPlayMakesIt) {
    // A pool, a prefab or a story that is cut names none of the map's.
    for (const char* told : {"[MapGenerator]", "[SearchGame]"}) player.Allow(told);
    EachCase(
        base, std::string(SlotFile), [](const Spot& spot) { return spot.name.starts_with("searchGameData"); },
        [&] {
            return LoadedAndSavedAgain([] {
                // Each activity once, as play places them.
                std::set<std::string> activities;
                for (const ActivityPoint* point : SearchGameManager::Instance->ActivityPoints()) {
                    EXPECT_TRUE(activities.insert(point->ActivityName()).second) << point->ActivityName();
                }
            });
        });
}

// The lifetime's statistics and the run's achievements, read again and shown on their pages of the hub.
TEST_F(ProgressTest, NoTextOrListOfTheStatisticsOrTheAchievementsIsKeptLongerThanPlayMakesIt) {
    Stats().BeginNewSession("小满", "铁罐", GameMode::Normal, GameDifficulty::Normal);
    Stats().SetEndingType(GameSessionEndingType::Failed, "被教官抓走了");
    ASSERT_TRUE(Stats().CommitCurrentSession());
    Achievements().TriggerAchievement(1);
    AchievementHubController& hub = *FindFirst<AchievementHubController>();
    EachCase(
        *Files::Read("LifetimeGameStats.json"), "LifetimeGameStats.json", [](const Spot&) { return true; },
        [&] {
            Stats().ReloadLifetimeStats();
            hub.OpenHubPanel();
            hub.ShowStatisticsPage();
            player.Step(2);
            hub.CloseHubPanel();
            return Json::Pretty(Stats().LifetimeData());
        });
    EachCase(
        *Files::Read("NewAchievementData.json"), "NewAchievementData.json", [](const Spot&) { return true; },
        [&] {
            Achievements().LoadAchievementsFromJSON();
            hub.OpenHubPanel();
            hub.ShowAchievementPage();
            player.Step(2);
            hub.CloseHubPanel();
            Achievements().SaveAchievementsToJSON();
            return Files::Read("NewAchievementData.json").value_or("");
        });
}

// The novel's achievements, read again and shown in its list.
TEST_F(GameTest, NoTextOrListOfTheNovelsAchievementsIsKeptLongerThanPlayMakesIt) {
    Play("include common/novel-menu.play");
    AchievementManager& achievements = *AchievementManager::Instance;
    achievements.UnlockAchievementById("rematch");
    EachCase(
        *Files::Read("AchievementData.json"), "AchievementData.json", [](const Spot&) { return true; },
        [&] {
            achievements.LoadAchievementsFromJSON();
            Play("tap @OpenAchievements\nsee \"未解锁的成就\"\ntap @Back\nsee not \"未解锁的成就\"");
            achievements.SaveAchievementsToJSON();
            return Files::Read("AchievementData.json").value_or("");
        });
}

// The preferences, the novel's slots among them, read as the game boots and shown in the novel's list of saves. What
// the game keeps of a slot is what the novel reads of it.
TEST_F(GameTest, NoTextOrListOfThePreferencesOrTheNovelsSavesIsKeptLongerThanPlayMakesIt) {
    Play("include common/novel-menu.play\ntap \"开始故事\"\nsee \"第一章 梦话也算数\"\nwait 3.6\ntap 960,400");
    ASSERT_TRUE(NovelSaveScreen::ManualSave());
    ASSERT_TRUE(Preferences::Save());
    // A chapter's id that is cut names none: the slot falls back on its index.
    for (const char* told : {"[SaveSystem]", "[StoryManager]", "[SaveData]"}) player.Allow(told);
    EachCase(
        *Files::Read("preferences.json"), "preferences.json", [](const Spot&) { return true; },
        [&] {
            // Held to their first entries, the keys may have lost which game was chosen.
            Play("restart\nwait 1");
            player.TryTap(Target::Named("EnterBase"));
            Play(
                "tap @CloseNotice\nsee not scene UpdateNoticeScene\ntap @OpenSaves\nsee \"在左边挑一个存档\"\nwait "
                "0.5");
            Play("tap @Back\nsee not \"在左边挑一个存档\"");
            Preferences::SetInt("Probe", Preferences::GetInt("Probe") + 1);
            EXPECT_TRUE(Preferences::Save());
            Value kept = Value::ParseJson(Files::Read("preferences.json").value_or("{}"));
            for (Value& entry : kept.items) {
                if (entry.key != "strings") continue;
                for (Value& pair : entry.items) {
                    const std::string key = pair.Require("key").AsText();
                    if (!key.starts_with("SaveSlot_")) continue;
                    for (Value& field : pair.items) {
                        if (field.key != "value") continue;
                        const std::optional<SaveData> slot = Json::Parse<SaveData>(field.text);
                        field.text = slot ? Json::Compact(*slot) : "";
                    }
                }
            }
            return kept.ToJson(true);
        });
}

}  // namespace
}  // namespace afterhours
