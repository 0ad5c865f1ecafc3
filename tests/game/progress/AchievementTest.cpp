/*
 * Checks how a run's events become statistics, how those unlock achievements, and how both outlast
 * restarts and damaged stores. Most tests begin a session, feed reports or an ending into the
 * statistics tracker, and read the unlocks back from the achievement manager. Setting an ending
 * can unlock at once, but the run joins the lifetime totals only when it is committed, which needs
 * an ending and works once per session. Other tests restart the game to prove that the stores were
 * written, or drive the menus by script to see what the player sees. The rest cover Steam names,
 * the text export and the ending screens.
 */
#include <climits>

#include "ProgressTest.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Steam.h"
#include "engine/scene/Transform.h"
#include "game/progress/AchievementHubController.h"
#include "game/progress/AchievementTexts.h"
#include "game/progress/SaveParticipants.h"
#include "game/progress/SteamApiNames.h"

namespace afterhours {
namespace {

using enum GameSessionEndingType;
using testing::ElementsAre;
using testing::IsEmpty;

class AchievementTest : public ProgressTest {
protected:
    // Unlocks outlive a session, so they are cleared first; otherwise an id from an earlier case
    // would still be in the list that the next case compares.
    static void Begin(GameMode mode = GameMode::Normal, GameDifficulty difficulty = GameDifficulty::Normal) {
        Achievements().ClearAllUnlockedAchievements();
        Stats().BeginNewSession("小满", "墨枝", mode, difficulty);
    }
    static std::vector<int> Unlocked() { return Achievements().GetUnlockedAchievementIds(); }
    // Gives one x offset per child of the notice container, in child order, so the length of the
    // list also tells how many notices still exist.
    static std::vector<float> NoticeOffsets() {
        std::vector<float> offsets;
        for (const SceneObject* notice : FindObject("Notices")->Children()) {
            offsets.push_back(notice->GetTransform().anchoredPosition.x);
        }
        return offsets;
    }
};

TEST_F(AchievementTest, EndingsUnlockByModeAndDifficulty) {
    using Case = std::tuple<GameMode, GameDifficulty, GameSessionEndingType, std::vector<int>>;
    // The lists are compared whole, so an extra unlock fails as well as a missing one. A true
    // ending gives 2 in fast mode at normal difficulty, but only 4 at hard; at RationalSlave in
    // normal mode it gives both 2 and 6.
    for (const auto& [mode, difficulty, ending, ids] :
         {Case{GameMode::Normal, GameDifficulty::Hard, FakeEnding, {1, 3}},
          {GameMode::Fast, GameDifficulty::Hard, TrueEnding, {4}},
          {GameMode::Fast, GameDifficulty::Normal, TrueEnding, {2}},
          {GameMode::UltraFast, GameDifficulty::RationalSlave, FakeEnding, {5}},
          {GameMode::Normal, GameDifficulty::RationalSlave, TrueEnding, {2, 6}},
          {GameMode::Normal, GameDifficulty::Hard, DrellanEnding, {23}},
          {GameMode::Normal, GameDifficulty::Normal, Failed, {}}}) {
        Begin(mode, difficulty);
        Stats().SetEndingType(ending);
        EXPECT_EQ(Unlocked(), ids);
    }
}

TEST_F(AchievementTest, CountsUnlockExactlyAtTheirThresholds) {
    using Case = std::tuple<int, int, Callback>;
    // What counts is the number of reports, not their amounts: at 2 a report, a sum would pass 25
    // on the 13th call for id 9. For id 11 the -2 must be ignored; if it were subtracted, each
    // round would lose one and the count would never rise above 1.
    for (const auto& [id, times, report] :
         {Case{8, 100, [] { Stats().ReportItemHungerRecovered(0.5f); }},
          {9, 25, [] { Stats().ReportItemThirstRecovered(2); }},
          {10, 20, [] { Stats().ReportOtherKnockEvent(), Stats().ReportSweeperKnockEvent(); }},
          {11, 50, [] { Stats().ReportItemsObtained(1), Stats().ReportItemsObtained(-2); }},
          {12, 15, [] { Stats().ReportInstructorCaughtStudents(1); }},
          {21, 10, [] { Stats().ReportSweeperBreakIn(); }}}) {
        Begin();
        // Runs one time fewer than the threshold. For id 21 that is nine reports with no unlock,
        // and the tenth, made below, unlocks it.
        for (int time = 1; time < times; ++time) report();
        EXPECT_FALSE(Achievements().IsAchievementUnlocked(id)) << id;
        report();
        EXPECT_TRUE(Achievements().IsAchievementUnlocked(id)) << id;
    }
    Begin();
    // Fifty items would unlock 11, as above, but not while reporting is suppressed. The search
    // timeout still unlocks 7.
    Stats().SetSuppressReporting(true);
    Stats().ReportItemsObtained(50);
    Stats().ReportSearchTimeout();
    EXPECT_THAT(Unlocked(), ElementsAre(7));
}

// A student reduced to its identity: the guid is also the whole of its saved state.
struct Guest final : Component, ISavedObject {
    const std::string& ItemGuid() const override { return guid; }
    std::string CaptureSaveState() const override { return guid; }
    void RestoreSaveState(const std::string& text) override { guid = text; }

    std::string guid;
};

TEST_F(AchievementTest, StudentsCountOnceAcrossLoadsAndAnOlderSaveKeepsItsCount) {
    Begin();
    // Makes a new object at each call, so two guests called "first" are different objects with the
    // same guid, and must count as one student.
    const auto enter = [](const char* name) {
        Guest& guest = SceneObject::Create(name).Add<Guest>();
        guest.guid = name;
        Stats().ReportStudentEnteredRoom(&guest);
    };
    const auto count = [] { return Stats().Data().uniqueStudentsEnteredRoomCount; };
    for (const char* name : {"first", "second", "first"}) enter(name);
    // The round trip must carry the keys as well as the count, or "first" would be counted again
    // on the next line.
    Stats().ImportSaveData(Stats().ExportSaveData());
    enter("first");
    EXPECT_EQ(Stats().GetDisplayText(GameEndStatId::UniqueStudentsEnteredRoomCount), "进入过房间的同学 2 位");
    // The placeholder {1} alone yields the stat's identifier and value, without the Chinese
    // wording of the default text.
    EXPECT_EQ(Stats().GetDisplayText(GameEndStatId::UniqueStudentsEnteredRoomCount, "{1}"),
              "UniqueStudentsEnteredRoomCount: 2");
    enter("third");
    EXPECT_EQ(count(), 3);

    // An older save names nobody: those who come in after its load may be the two that it counted.
    GameEndStatsData older = Stats().ExportSaveData();
    // A count of 2 with no keys. The first two arrivals are taken for those two and leave it at 2;
    // "third" finds no unnamed place left and raises it to 3.
    older.uniqueStudentsEnteredRoomCount = 2;
    older.enteredStudentKeys.clear();
    Stats().ImportSaveData(older);
    for (const char* name : {"first", "second"}) enter(name);
    EXPECT_EQ(count(), 2);
    enter("third");
    EXPECT_EQ(count(), 3);

    GameEndStatsData tampered = older;
    // A repeat, blank keys and twice as many numbers as a class holds. The import must cut the
    // list to the class size with "first" still at its head, and raise the count of 2 to match.
    tampered.enteredStudentKeys = {"first", "", " ", "first"};
    for (int each = 0; each < 2 * GameEndStatsData::ClassSize; ++each)
        tampered.enteredStudentKeys.push_back(Format("{0}", each));
    Stats().ImportSaveData(tampered);
    EXPECT_EQ(Stats().Data().enteredStudentKeys.size(), GameEndStatsData::ClassSize);
    EXPECT_EQ(Stats().Data().enteredStudentKeys.front(), "first");
    EXPECT_EQ(count(), GameEndStatsData::ClassSize);
}

TEST_F(AchievementTest, ARunJoinsTheLifetimeTotalsOnceAndTheHubShowsThem) {
    player.Allow("[GameStats]");
    Begin();
    Stats().ReportMoneyObtained(12.5f);
    // No ending has been set yet, so the run is not finished and the commit is refused.
    EXPECT_FALSE(Stats().CommitCurrentSession());
    Stats().SetEndingType(DrellanEnding);
    EXPECT_TRUE(Stats().CommitCurrentSession());
    const GameEndStatsData run = Stats().ExportSaveData();
    Reboot();
    // Brings the committed run back into a restarted game, as loading its save would. The lifetime
    // store remembers the run, so the second commit is refused and the hub below still shows one
    // completed game.
    Stats().ImportSaveData(run);
    EXPECT_FALSE(Stats().CommitCurrentSession());

    Play(R"(tap @OpenAchievements
            tap @ToStatistics
            see "完成游戏：1 次"
            see "真结局：0 次"
            see "累计获得金钱：12.5"
            tap @StatisticsPage/Back
            tap @ToAchievements)");
    // The card of a locked achievement does not respond. After the unlock and a fresh visit to the
    // page, the same card opens its details.
    EXPECT_FALSE(player.TryTap(Target::Named("01_熬到天亮/Card")));
    Achievements().TriggerAchievement(1);
    Play(R"(tap @AchievementPage/Back
            tap @ToAchievements
            tap @01_熬到天亮/Card
            see log "显示详情：熬到天亮"
            tap @CloseDetail
            tap @CloseHub
            see not "成就墙")");
    AchievementHubController& hub = *FindFirst<AchievementHubController>();
    // Generating again must replace the items, not add to them: 23 are expected, not 46. The hub
    // has been closed by now, so inactive items are included in the search.
    hub.GenerateAchievementInstances();
    EXPECT_EQ(hub.Owner().GetAllInChildren<NewAchievementItem>(Inactive::Include).size(), 23u);
}

TEST_F(AchievementTest, NoticesWaitOutOfSightAndShowOneAtATime) {
    constexpr float Hidden = 1250, Shown = 654;
    player.Allow("未找到 ID 为 24");
    // Two of the four calls are new unlocks and make a notice. The repeated 1 and the undefined 24
    // return false and make none.
    for (const auto& [id, isNew] : {std::pair{1, true}, {3, true}, {1, false}, {24, false}}) {
        EXPECT_EQ(Achievements().TriggerAchievement(id), isNew);
    }
    player.Wait(1);
    // The first notice is in view while the second waits at the hidden offset. Four seconds later
    // the first is gone and the second has taken its place.
    EXPECT_THAT(NoticeOffsets(), ElementsAre(Shown, Hidden));
    player.Wait(4);
    EXPECT_THAT(NoticeOffsets(), ElementsAre(Shown));
    Achievements().StopAllNotifications();
    EXPECT_THAT(NoticeOffsets(), IsEmpty());
    // Stopping the notices drops only what is shown; the unlocks themselves are stored and survive
    // the restart.
    Reboot();
    EXPECT_THAT(Unlocked(), ElementsAre(1, 3));
}

TEST_F(AchievementTest, DamagedStoresGiveWayToTheirGoodCopiesAndAreKept) {
    RandomGenerator random(6);
    for (const std::string file : {"LifetimeGameStats.json", "NewAchievementData.json"}) {
        Begin();
        Stats().SetEndingType(Failed);
        ASSERT_TRUE(Stats().CommitCurrentSession());
        const std::string good = *Files::Read(file);
        std::vector<std::string> texts{good.substr(0, 40), "[]",
                                       R"({"unlockedAchievementIds": "x", "trueEndingCount": []})", ""};
        // The four texts so far can never be read as a store, so they must be reported. From index
        // 4 on come the good text itself and mutations of it, some of which may still be readable,
        // so trouble is allowed there but not required.
        const size_t surelyDamaged = texts.size();
        texts.push_back(good);
        while (texts.size() < 60) texts.push_back(Mutated(good, random));
        for (size_t index = 0; index < texts.size(); ++index) {
            SCOPED_TRACE(texts[index]);
            // Read anew on each pass, because the commit at the end of the previous pass changed
            // the totals.
            const std::string lastSaved = *Files::Read(file);
            const int completed = Stats().LifetimeData().completedGameCount;
            Damage(file, texts[index]);
            Stats().ReloadLifetimeStats();
            Achievements().LoadAchievementsFromJSON();
            const std::vector<FileTrouble> troubles = Files::TakeTroubles();
            EXPECT_TRUE(!troubles.empty() || index >= surelyDamaged);
            // With trouble reported, the damaged text must be kept under its new name and the last
            // saved text put back. Without it the mutation was accepted as it stands, so its
            // values cannot be compared.
            if (!troubles.empty()) {
                EXPECT_EQ(troubles[0].kind, FileTrouble::Kind::Restored);
                EXPECT_EQ(Files::Read(troubles[0].keptAs), texts[index]);
                EXPECT_EQ(Files::Read(file), lastSaved);
                EXPECT_EQ(Stats().LifetimeData().completedGameCount, completed);
            }

            // Play must go on after the damage. A session commits only once, so this takes a new
            // one.
            Begin();
            Stats().SetEndingType(Failed);
            EXPECT_TRUE(Stats().CommitCurrentSession());
        }
    }
}

// Records the calls in order and answers that nothing is unlocked yet. Both writing calls return
// true, since the string just added is not empty.
struct FakeSteam final : SteamUserStats {
    std::optional<bool> GetAchievement(std::string_view) override { return false; }
    bool SetAchievement(std::string_view name) override { return !calls.emplace_back(name).empty(); }
    bool StoreStats() override { return !calls.emplace_back("store").empty(); }

    std::vector<std::string> calls;
};

TEST_F(AchievementTest, ARunningSteamHearsOfStoredAndNewUnlocks) {
    player.Allow("找不到对应 Prefab：ID=99");
    // Id 9 is listed twice but must reach Steam once; 99 has no prefab and is only logged. The
    // registry has the wrong type, which must not cost the stored unlock.
    Write("NewAchievementData.json", R"({"unlockedAchievementIds": [9, 99, 9], "registry": 0})");
    Reboot();
    FakeSteam steam;
    Steam::Connect(&steam);
    player.Step(3);
    Achievements().TriggerAchievement(NewAchievementId::DrellanEnding);
    // The fake is a local object, so it is disconnected before it goes out of scope.
    Steam::Connect(nullptr);
    EXPECT_THAT(steam.calls, ElementsAre("ACHIEVEMENT_9_吨吨吨", "store", "ACHIEVEMENT_23_起飞", "store"));
}

TEST_F(AchievementTest, EveryAchievementIsDefinedWithItsWordsBadgeAndSteamName) {
    // Stops at the first undefined id, so the ids must run on from 1 without a gap to be checked.
    for (int id = 1; IsDefined(static_cast<NewAchievementId>(id)); ++id) {
        const NewAchievementItem* achievement = Achievements().GetAchievementPrefabById(id);
        ASSERT_TRUE(achievement) << id;
        const AchievementTexts texts = AchievementTexts::Of(*achievement);
        EXPECT_EQ(achievement->SteamApiName(), BuildSteamApiName(id, texts.title));
        EXPECT_NE(texts.description, "");
        EXPECT_TRUE(achievement->DetailIconSprite());
    }
    // A run of punctuation, spaces or underscores becomes one underscore, and those at either end
    // are dropped: "A - B" gives "A_B". A title with nothing left becomes "UNNAMED".
    for (const auto& [title, name] :
         {std::pair{"测试：成就（一）!", "测试_成就_一"}, {"  ", "UNNAMED"}, {"A - B", "A_B"}, {"___x___", "x"}}) {
        EXPECT_EQ(NormalizeSteamNameSegment(title), name);
    }
}

TEST_F(AchievementTest, TheExportHasAHeadingAndARowForEachAchievement) {
    Achievements().ExportSteamworksAchievementTextToClipboard();
    const auto rows = Split(Achievements().LastSteamworksExportText(), "\n", EmptyParts::Skip);
    ASSERT_EQ(std::ssize(rows), Achievements().RegisteredPrefabCount() + 1);
    // Five columns in the heading too; a tab inside a title or description would split its row
    // into more.
    for (const std::string& row : rows) EXPECT_EQ(Split(row, "\t").size(), 5u) << row;
    EXPECT_THAT(rows[1], testing::StartsWith("1\tACHIEVEMENT_1_熬到天亮\t熬到天亮\t"));
}

TEST_F(AchievementTest, AStoreInThePreferencesAlsoSetsADamagedTextAside) {
    const RecordStore store{.saveFileName = "Unused.json", .usePreferenceStore = true, .preferenceStoreKey = "Key"};
    std::string error;
    ASSERT_TRUE(store.Save(LifetimeGameStatsData{.completedGameCount = 3, .committedSessionIds = {}}));
    EXPECT_EQ(store.Load<LifetimeGameStatsData>(error).value().completedGameCount, 3);
    ASSERT_TRUE(store.WriteText("{broken"));
    // Unlike the file stores above, this one restores nothing: the earlier count of 3 does not
    // come back, and the broken text is kept under the key with ".bak" added.
    EXPECT_FALSE(store.Load<LifetimeGameStatsData>(error));
    EXPECT_EQ(Preferences::GetString("Key.bak"), "{broken");
    EXPECT_FALSE(Files::Exists("Unused.json"));
}

TEST_F(AchievementTest, EachEndingHasItsOwnScreenAndThePagesLeaf) {
    struct Case {
        GameSessionEndingType ending;
        const char* headline;
        const char* name;
    };
    for (const auto& [ending, headline, name] : {Case{TrueEnding, "一个都没少", "真结局"},
                                                 {FakeEnding, "天亮了", "假结局"},
                                                 {Failed, "没守住", "失败"},
                                                 {DrellanEnding, "我们起飞", "岚舟结局"}}) {
        WriteSlot(0, StorySave());
        Load(0);
        // A run is counted once, so each ending needs its own session for the total to reach 4 at
        // the end.
        Begin();
        Stats().ReportSweeperKnockEvent();
        // Only the failure passes a reason. The screen shortens it to the name 灰锚, and shows 未记录
        // when the text is empty.
        Flow().FinishGame(ending, ending == Failed ? "灰锚破门而入，发现了违规聚集！游戏结束！" : "");
        Play(Format(R"(see "{0}"
                       see "本次结局：{2}"
                       see "原因：{1}"
                       see "昵称：小满"
                       tap @Next
                       see "灰锚敲门 1 次"
                       tap @Next
                       tap @Next
                       see "4 / 4")",
                    headline, ending == Failed ? "灰锚" : "未记录", name));
        // Three taps lead from page 1 to page 4, the last, where there is no next page to turn to.
        EXPECT_FALSE(player.TryTap(Target::Named("Next")));
        Play("tap @ToMainMenu\nsee scene MainMenuScene\nwait 3");
    }
    EXPECT_EQ(Stats().LifetimeData().completedGameCount, 4);
}

}  // namespace

}  // namespace afterhours
