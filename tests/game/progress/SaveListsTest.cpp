// Every list of the player's five files, in one table: whether a read keeps each of its entries once, and by what;
// which end of too many it keeps; and the most entries that play writes, as many as a read keeps. The table names
// exactly the lists that a walk of each file as play writes it finds, so that a new list is classified as it comes.
// Each list is then read by the game and written again with its first entry repeated in front of it, enough to fill it,
// and a list meant once with a copy of its last after it: what the game keeps is what it keeps of the file without
// them, each entry once. Where entries can be made that the game keeps as they are, more of them than a read keeps show
// which end it keeps.
#include "FullestNightTest.h"
#include "ProgressTest.h"
#include "SearchDaySaveTest.h"
#include "TextsAndLists.h"
#include "engine/platform/Preferences.h"
#include "game/items/ItemRarity.h"
#include "game/night/students/StudentTooltip.h"
#include "game/novel/SaveData.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/novel/screens/NovelSaveScreen.h"
#include "game/progress/AchievementHubController.h"

namespace afterhours {
namespace {
namespace lists {

using namespace TextsAndLists;

constexpr std::string_view SaveFile = "Saves/save_N.json";
constexpr std::string_view StatsFile = "LifetimeGameStats.json";
constexpr std::string_view AchievementsFile = "NewAchievementData.json";
constexpr std::string_view NovelAchievementsFile = "AchievementData.json";
constexpr std::string_view PreferencesFile = "preferences.json";

// Whether the entries of a list are each meant once, so that a read drops their repeats, and what tells them apart: all
// of an entry, or its fields.
struct Once {
    bool meant;
    std::string_view by{};
    std::string_view alsoBy{};
};
constexpr Once Repeatable{false};
constexpr Once Whole{true};
constexpr Once By(std::string_view field, std::string_view alsoBy = {}) {
    return {true, field, alsoBy};
}

enum class End { First, Last };

// Whether a list of more distinct entries than a read keeps is shown: only of entries that the game keeps as they are,
// numbered copies of its first (in its naming field, if it has one).
enum class TooMany { NotShown, Shown };

struct Row {
    std::string_view file;
    // As TextsAndLists::EachSpot names it.
    std::string spot;
    Once once;
    End keeps;
    // What settings/Reach.h declares that play can write, and a read keeps; the comments say what play writes if less.
    std::size_t most;
    TooMany tooMany = TooMany::NotShown;
    // For a list that the base leaves empty: entries that play could write, in JSON, or LeftOut.
    std::string_view filler{};
};

using enum End;
using enum TooMany;

constexpr std::string_view LeftOut = "left out";
// Students of the night, messages of the phone, and what was given to a student: entries that play writes.
constexpr std::string_view Guids = R"(["student-hulmet","student-quenby"])";
constexpr std::string_view Messages = R"(["chat_snore","vm_auto_shop_icetea"])";
constexpr std::string_view Given = R"([{"assetId":24,"applyCount":1},{"assetId":20,"applyCount":2}])";

// The rows of a student's own state, in the night's roster or among the room's objects, and within a character's record
// of its own around it, whose base the characters name in three ways. Among the room's objects it gives way to the
// roster's as the night is restored, so that nothing of it is kept: there a list that the base leaves empty is left
// out, and one that has entries shows only that its repeats break nothing.
std::vector<Row> WithStudentStates(std::vector<Row> rows) {
    for (const std::string at : {"nightGameData/students/customState", "itemStates/json"}) {
        const bool isKept = at.starts_with("nightGameData");
        for (const char* base : {">", ">baseSaveData>", ">baseStateJson>", ">baseJson>"}) {
            // One for each kind of item that was given (items.yaml has 30).
            rows.push_back({SaveFile, at + base + "appliedItemRecords", By("assetId"), First, 64, NotShown,
                            isKept ? Given : LeftOut});
            // Its effects, each of a type and a name (Reach::Names).
            rows.push_back({SaveFile, at + base + "effectStates", By("effectType", "effectIdentifier"), First, 256});
        }
        // The offers of 维墨's shop, four a day (VelmorStock.dailyShopItemCount), which a file may repeat as offers of
        // their own (Reach::Names).
        rows.push_back({SaveFile, at + ">dailyShopItems", Repeatable, First, 256});
        // The students whom 塔万 trained: the class at most.
        rows.push_back({SaveFile, at + ">trainedStudentGuids", Whole, First, 21, isKept ? Shown : NotShown,
                        isKept ? Guids : LeftOut});
    }
    return rows;
}

const std::vector<Row> Rows = WithStudentStates({
    // A run's slot. The story flags of BoolVariableManager (story-flags.yaml has 8).
    {SaveFile, "boolVariables", By("name"), First, 32},
    // The bag's stacks (InventoryManager.maxItemSlots); a kind of item may fill more than one.
    {SaveFile, "inventory/items", Repeatable, First, 30},
    // An item's effects by their keys (Reach::Names).
    {SaveFile, "inventory/items/customState>effectStates", By("key"), First, 256},
    // The students who came into the room: the class at most.
    {SaveFile, "gameEndStats/enteredStudentKeys", Whole, First, 21, Shown},
    // The search day's activities, each placed once (SearchGameScene.yaml's activitySpawnEntries), and its resource
    // points, as many as its zones spawn and an event for each of its story candidates, many of one pool. A night's
    // save leaves them empty; the search day's holds them.
    {SaveFile, "searchGameData/activityPoints", By("prefabName"), First, 6, NotShown, LeftOut},
    {SaveFile, "searchGameData/resourcePoints", Repeatable, First, 39, NotShown, LeftOut},
    // The night's roster: the class.
    {SaveFile, "nightGameData/students", By("guid"), First, 21},
    // A student on a mission, once each, and what it carries, by its place in the loadout (Reach::BagSlots).
    {SaveFile, "nightGameData/fieldMissions", By("studentGuid"), First, 21},
    {SaveFile, "nightGameData/fieldMissions/carriedItems", By("slotIndex"), First, 30},
    // The guids of those who wait to knock, of the objects saved: the game drops any that the night lacks.
    {SaveFile, "nightGameData/turnEventState/knockQueueGuids", Whole, First, 64, NotShown, Guids},
    // Orders on their way: one may be ordered twice.
    {SaveFile, "nightGameData/turnEventState/pendingDeliveryOrders", Repeatable, First, 256},
    // The talks that the night has triggered, by their keys.
    {SaveFile, "nightGameData/dialogueTriggerStates", By("saveKey"), First, 256},
    // The objects of the night scene that are saved: the fullest night has 25.
    {SaveFile, "itemStates", By("guid"), First, 64},
    // The phone's messages that were read and paid out (phone.yaml has 27), and the draws of its turns, one for each
    // turn of the night: the phone keeps only ids of its own messages, so that no more of them can be made
    // (Reach::Names).
    {SaveFile, "itemStates/json>readMessageIds", Whole, First, 256, NotShown, Messages},
    {SaveFile, "itemStates/json>consumedMessageIds", Whole, First, 256, NotShown, Messages},
    {SaveFile, "itemStates/json>cachedDeliveryOptions", By("turn"), First, 256},
    {SaveFile, "itemStates/json>cachedDeliveryOptions/ids", Whole, First, 256},
    {SaveFile, "itemStates/json>cachedGroupMessages", By("turn"), First, 256},
    {SaveFile, "itemStates/json>cachedGroupMessages/ids", Whole, First, 256},

    // The runs counted in the lifetime's statistics: every run that a slot holds a save of, and the newest of the
    // others,
    // to 256 (Reach::Runs). With no save in a slot, the newest.
    {StatsFile, "committedSessionIds", Whole, Last, 256, Shown},

    // The second game's achievements (achievements.yaml has 23), and the registry written beside them, which is never
    // read back: lists in step, whose places name the achievements.
    {AchievementsFile, "unlockedAchievementIds", Whole, First, 64, Shown},
    {AchievementsFile, "registry/achievementIds", Repeatable, First, 64},
    {AchievementsFile, "registry/achievementNames", Repeatable, First, 64},
    {AchievementsFile, "registry/achievementDescriptions", Repeatable, First, 64},
    {AchievementsFile, "registry/achievementSteamApiNames", Repeatable, First, 64},

    // The novel's (novel/achievements.yaml has 8), and its registry.
    {NovelAchievementsFile, "unlockedAchievements", Whole, First, 64, Shown},
    {NovelAchievementsFile, "registry/achievementIds", Repeatable, First, 64},
    {NovelAchievementsFile, "registry/achievementNames", Repeatable, First, 64},
    {NovelAchievementsFile, "registry/achievementDescriptions", Repeatable, First, 64},
    {NovelAchievementsFile, "registry/achievementConditions", Repeatable, First, 64},
    {NovelAchievementsFile, "registry/achievementSteamApiNames", Repeatable, First, 64},

    // The preferences by their keys: the game keeps some forty, and the store any key, to 512 (Preferences.cpp). And
    // the story flags of the novel's slots.
    {PreferencesFile, "ints", By("key"), First, 512, Shown},
    {PreferencesFile, "floats", By("key"), First, 512, Shown},
    {PreferencesFile, "strings", By("key"), First, 512, Shown},
    {PreferencesFile, "strings/value>boolVariables", By("name"), First, 32},
});

std::string Joined(const std::vector<Value>& values) {
    std::string json;
    for (const Value& value : values) json.append(value.ToJson(false)).append("\n");
    return json;
}

// Each list of the spot's name, as the walk meets them.
std::vector<Value> ListsAt(const std::string& json, std::string_view spot) {
    Value root = Value::ParseJson(json);
    std::vector<Value> found;
    Walk(root, "", false, [&](Value& value, const Spot& met) {
        if (met.isList && met.name == spot) found.push_back(value);
        return false;
    });
    return found;
}

// The first list of the spot's name that has entries, or the first if none has.
Value FirstFilled(const std::string& json, std::string_view spot) {
    const std::vector<Value> lists = ListsAt(json, spot);
    const auto filled = std::ranges::find_if(lists, [](const Value& list) { return !list.items.empty(); });
    if (filled != lists.end()) return *filled;
    return lists.empty() ? Value::Of(Value::Kind::List) : lists[0];
}

// The JSON with the first list of the spot's name that has entries, or the first if none has, changed.
std::string WithList(const std::string& json, std::string_view spot,
                     const std::function<void(std::vector<Value>&)>& change) {
    const bool anyFilled = !FirstFilled(json, spot).items.empty();
    Value root = Value::ParseJson(json);
    Walk(root, "", false, [&](Value& value, const Spot& met) {
        if (!met.isList || met.name != spot || (anyFilled && value.items.empty())) return false;
        change(value.items);
        return true;
    });
    return root.ToJson(true);
}

std::string IdentityOf(const Value& entry, const Once& once) {
    if (once.by.empty()) return entry.ToJson(false);
    std::string identity = entry.Require(once.by).ToJson(false);
    if (!once.alsoBy.empty()) identity.append(",").append(entry.Require(once.alsoBy).ToJson(false));
    return identity;
}

bool EachOnce(const Value& list, const Once& once) {
    std::set<std::string> met;
    return std::ranges::all_of(list.items,
                               [&](const Value& entry) { return met.insert(IdentityOf(entry, once)).second; });
}

// The entry with a number in it, so that no two are the same: in its naming field, if it has one. A text is numbered
// in front, so that the numbers sort as they are.
Value NumberedCopy(Value entry, const Once& once, std::size_t number) {
    Value& named = once.by.empty() ? entry : *std::ranges::find(entry.items, once.by, &Value::key);
    if (named.kind == Value::Kind::Number) {
        named.text = std::to_string(1000 + number);
    } else {
        named.text = std::to_string(1000 + number).substr(1) + "-" + named.text;
    }
    return entry;
}

// The file as `text`, its good copy too, so that a read cannot fall back on anything else; read and written again by
// the game, which gives what it writes.
using ReadAndWritten = std::function<std::string(const std::string& text)>;

// The rows of the file name exactly the lists under `under` that a walk of its base finds.
void ExpectRowsNameEachList(std::string_view file, const std::string& base, std::string_view under) {
    std::vector<std::string> walked;
    for (const Spot& spot : EachSpot(base)) {
        if (spot.isList && spot.name.starts_with(under)) walked.push_back(spot.name);
    }
    std::vector<std::string> rows;
    for (const Row& row : Rows) {
        if (row.file != file || !row.spot.starts_with(under)) continue;
        rows.push_back(row.spot);
        // Play writes no more than the table says.
        for (const Value& list : ListsAt(base, row.spot)) EXPECT_LE(list.items.size(), row.most) << row.spot;
    }
    EXPECT_THAT(rows, testing::UnorderedElementsAreArray(walked)) << file;
}

// The list's first entry a hundred times in front of it, or as many as a read keeps if that is more, so that the
// repeats alone would fill it; and after a list meant once a copy of its last. Of each list of the spot's name the game
// keeps what it keeps without the repeats, each entry once; of another, no more entries than the table says.
void ExpectRepeatsHeld(const Row& row, const std::string& start, const std::string& keptOfStart,
                       const ReadAndWritten& readAndWritten) {
    SCOPED_TRACE("repeats");
    const std::string repeated = WithList(start, row.spot, [&](std::vector<Value>& items) {
        const Value first = items.front(), last = items.back();
        items.insert(items.begin(), std::max<std::size_t>(100, row.most), first);
        if (row.once.meant) items.push_back(last);
    });
    const std::vector<Value> kept = ListsAt(readAndWritten(repeated), row.spot);
    if (row.once.meant) {
        EXPECT_EQ(Joined(kept), Joined(ListsAt(keptOfStart, row.spot)));
    }
    for (const Value& list : kept) {
        if (row.once.meant) {
            EXPECT_TRUE(EachOnce(list, row.once)) << list.ToJson(false).substr(0, 300);
        }
        EXPECT_LE(list.items.size(), row.most);
    }
}

std::string Summary(std::span<const Value> entries) {
    if (entries.empty()) return "none";
    return Format("{0}, from {1} to {2}", entries.size(), entries.front().ToJson(false).substr(0, 80),
                  entries.back().ToJson(false).substr(0, 80));
}

// The list's own entries and numbered copies of its first, more than a read keeps: of the copies, the game keeps those
// that are among the first of the list, or among the last, as the table says.
void ExpectEndKept(const Row& row, const std::string& start, const ReadAndWritten& readAndWritten) {
    SCOPED_TRACE("too many");
    constexpr std::size_t Over = 8;
    std::vector<Value> given = FirstFilled(start, row.spot).items;
    const Value first = given.front();
    std::set<std::string> copies;
    for (std::size_t number = 0; given.size() < row.most + Over; ++number) {
        given.push_back(NumberedCopy(first, row.once, number));
        copies.insert(given.back().ToJson(false));
    }
    const auto copiesIn = [&](std::span<const Value> entries) {
        std::vector<Value> found;
        std::ranges::copy_if(entries, std::back_inserter(found),
                             [&](const Value& entry) { return copies.contains(entry.ToJson(false)); });
        return found;
    };
    const std::vector<Value> expected =
        copiesIn(row.keeps == First ? std::span(given).first(row.most) : std::span(given).last(row.most));
    const std::string text = WithList(start, row.spot, [&](std::vector<Value>& items) { items = given; });
    bool found = false;
    std::string kept;
    for (const Value& list : ListsAt(readAndWritten(text), row.spot)) {
        const std::vector<Value> keptCopies = copiesIn(list.items);
        found |= Joined(keptCopies) == Joined(expected);
        kept += "\n  " + Summary(keptCopies);
    }
    EXPECT_TRUE(found) << "expected the copies " << Summary(expected) << "; kept:" << kept;
}

// The table's rows of the file's lists under `under`, and each of them read with repeats, and with too many entries
// where the table shows it.
void HoldEachList(std::string_view file, const std::string& base, const ReadAndWritten& readAndWritten,
                  std::string_view under = {}) {
    ExpectRowsNameEachList(file, base, under);
    const std::string keptOfBase = readAndWritten(base);
    for (const Row& row : Rows) {
        if (row.file != file || !row.spot.starts_with(under)) continue;
        SCOPED_TRACE(row.spot);
        std::string start = base;
        std::string keptOfStart = keptOfBase;
        if (FirstFilled(base, row.spot).items.empty()) {
            if (row.filler == LeftOut) continue;
            ASSERT_FALSE(row.filler.empty()) << "the base has no entry to repeat: give the row some that play writes";
            const Value filler = Value::ParseJson(row.filler);
            start = WithList(base, row.spot, [&](std::vector<Value>& items) { items = filler.items; });
            keptOfStart = readAndWritten(start);
            EXPECT_THAT(Joined(ListsAt(keptOfStart, row.spot)), testing::HasSubstr(filler.ToJson(false)))
                << "what play writes is kept as it is";
        }
        ExpectRepeatsHeld(row, start, keptOfStart, readAndWritten);
        if (row.tooMany == Shown) ExpectEndKept(row, start, readAndWritten);
    }
}

// Whether the read of the file was refused as damaged; the copy kept aside is cleared.
bool WasRefused(const std::string& file) {
    std::error_code ignored;
    return std::filesystem::remove(Files::PathOf(file + ".bak"), ignored);
}

void Put(const std::string& file, const std::string& text) {
    ASSERT_TRUE(Files::Write(file, text));
}

class SaveListsTest : public FullestNightTest {
protected:
    // The student on a mission carries a suitcase, which opens two more places in the loadout, and a laptop in the
    // next, so that the list of what it carries has more than one entry; and the run's own flag is set and a talk of
    // the night has been triggered, so that their loss would show.
    void SetUp() override {
        FullestNightTest::SetUp();
        GameSaveData save = Json::Parse<GameSaveData>(base).value();
        save.nightGameData->fieldMissions.at(0).carriedItems = {
            {.slotIndex = 0, .assetId = 25, .quantity = 1, .rarity = static_cast<int>(ItemRarity::Rare)},
            {.slotIndex = 1, .assetId = 24, .quantity = 1, .rarity = static_cast<int>(ItemRarity::Epic)}};
        std::ranges::find(save.boolVariables, "looked_back", &BoolVarEntry::name)->value = true;
        save.nightGameData->dialogueTriggerStates.back().hasTriggered = true;
        base = Json::Pretty(save);
    }

    // Shows the slot in the list of saves, loads it, and shows every student of the night; gives what the night saves.
    std::string ReadAndWritten(const std::string& text) {
        NewSaveSystem::Instance->ClearAllSaves();
        Put(std::string(SlotFile), text);
        Play("tap @Load\nsee @Slot1\ntap @CloseSaves\nsee not @CloseSaves");
        EXPECT_FALSE(WasRefused(std::string(SlotFile)));
        return LoadedShownAndSavedAgain();
    }
};

TEST_F(SaveListsTest, EachListOfASavedNightKeepsEachEntryOnceAndAtMostItsCount) {
    HoldEachList(SaveFile, base, [this](const std::string& text) { return ReadAndWritten(text); });
    ASSERT_EQ(player.CountInLog("Exception in"), 0);
}

// The search day's map, saved when the day is ready; the rest of the save is the night's.
TEST_F(SearchDaySaveTest, EachListOfASavedSearchDayKeepsEachEntryOnceAndAtMostItsCount) {
    const std::string slotFile(SlotFile);
    HoldEachList(
        SaveFile, base,
        [&](const std::string& text) {
            Put(slotFile, text);
            return LoadedAndSavedAgain([&] { EXPECT_FALSE(WasRefused(slotFile)); });
        },
        "searchGameData");
}

// Two runs counted, and two achievements, read again and shown on their pages of the hub.
TEST_F(ProgressTest, EachListOfTheStatisticsAndTheAchievementsKeepsEachEntryOnceAndAtMostItsCount) {
    for (const char* roommate : {"铁罐", "墨枝"}) {
        Stats().BeginNewSession("小满", roommate, GameMode::Normal, GameDifficulty::Normal);
        Stats().SetEndingType(GameSessionEndingType::Failed, "被教官抓走了");
        ASSERT_TRUE(Stats().CommitCurrentSession());
    }
    Achievements().TriggerAchievement(1);
    Achievements().TriggerAchievement(2);
    AchievementHubController& hub = *FindFirst<AchievementHubController>();
    // The file put in place, read by `read` and not refused, its page of the hub shown; gives what `written` gives.
    const auto readAndShown = [&](std::string_view file, const std::function<void()>& read,
                                  void (AchievementHubController::*page)(),
                                  const std::function<std::string()>& written) -> ReadAndWritten {
        return [&, file, read, page, written](const std::string& text) {
            Put(std::string(file), text);
            read();
            EXPECT_FALSE(WasRefused(std::string(file)));
            hub.OpenHubPanel();
            (hub.*page)();
            player.Step(2);
            hub.CloseHubPanel();
            return written();
        };
    };
    HoldEachList(StatsFile, *Files::Read(std::string(StatsFile)),
                 readAndShown(
                     StatsFile, [] { Stats().ReloadLifetimeStats(); }, &AchievementHubController::ShowStatisticsPage,
                     [] { return Json::Pretty(Stats().LifetimeData()); }));
    HoldEachList(AchievementsFile, *Files::Read(std::string(AchievementsFile)),
                 readAndShown(
                     AchievementsFile, [] { Achievements().LoadAchievementsFromJSON(); },
                     &AchievementHubController::ShowAchievementPage,
                     [] {
                         Achievements().SaveAchievementsToJSON();
                         return Files::Read(std::string(AchievementsFile)).value_or("");
                     }));
}

// Two of the novel's achievements, read again and shown in its list.
TEST_F(GameTest, EachListOfTheNovelsAchievementsKeepsEachEntryOnceAndAtMostItsCount) {
    Play("include common/novel-menu.play");
    AchievementManager& achievements = *AchievementManager::Instance;
    ASSERT_TRUE(achievements.UnlockAchievementById("rematch"));
    ASSERT_TRUE(achievements.UnlockAchievementById("sleep_talker"));
    const std::string file(NovelAchievementsFile);
    const std::string base = *Files::Read(file);
    HoldEachList(NovelAchievementsFile, base, [&](const std::string& text) {
        Put(file, text);
        achievements.LoadAchievementsFromJSON();
        EXPECT_FALSE(WasRefused(file));
        Play("tap @OpenAchievements\nsee \"未解锁的成就\"\ntap @Back\nsee not \"未解锁的成就\"");
        achievements.SaveAchievementsToJSON();
        return Files::Read(file).value_or("");
    });
}

// The preferences, the novel's slots among them, read as the game boots and shown in the novel's list of saves. What
// the game keeps of a slot is what the novel reads of it.
TEST_F(GameTest, EachListOfThePreferencesKeepsEachEntryOnceAndAtMostItsCount) {
    Play("include common/novel-menu.play\ntap \"开始故事\"\nsee \"第一章 梦话也算数\"\nwait 3.6\ntap 960,400");
    ASSERT_TRUE(NovelSaveScreen::ManualSave());
    // Settings of the player's own, which a boot would not write again in their place if they were lost.
    Preferences::SetFloat("Settings_MusicVolume", 0.5f);
    Preferences::SetInt("TargetFramerate", 30);
    // A key that each read below sets again, so that the store is written: one that a full list would otherwise have
    // to make room for.
    Preferences::SetInt("Probe", 0);
    ASSERT_TRUE(Preferences::Save());
    const std::string file(PreferencesFile);
    const std::string base = *Files::Read(file);
    HoldEachList(PreferencesFile, base, [&](const std::string& text) {
        Put(file, text);
        Play("restart\nwait 1");
        EXPECT_FALSE(WasRefused(file));
        player.TryTap(Target::Named("EnterBase"));
        Play("tap @CloseNotice\nsee not scene UpdateNoticeScene\ntap @OpenSaves\nsee \"在左边挑一个存档\"\nwait 0.5");
        Play("tap @Back\nsee not \"在左边挑一个存档\"");
        Preferences::SetInt("Probe", Preferences::GetInt("Probe") + 1);
        EXPECT_TRUE(Preferences::Save());
        Value kept = Value::ParseJson(Files::Read(file).value_or("{}"));
        for (Value& entry : kept.items) {
            if (entry.key != "strings") continue;
            for (Value& pair : entry.items) {
                if (!pair.Require("key").AsText().starts_with("SaveSlot_")) continue;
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

}  // namespace lists
}  // namespace
}  // namespace afterhours
