/*
 * Checks how a run is written to numbered slot files, read back, refused, listed and shown on the
 * save panel. Most tests put a record or a raw text into a slot, load it through the save system
 * or the flow, and then look at the run, the bag, the log and the file itself. These are shared
 * services, so the order matters: a run must be going before a save is accepted, an expected
 * complaint is allowed before it is caused, and an injected write fault is cleared once it has
 * served.
 */
#include <fstream>
#include <sstream>

#include "ProgressTest.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDatabase.h"
#include "game/progress/SaveLoadPanel.h"
#include "game/progress/SaveParticipants.h"
#include "game/progress/SaveSlotInfo.h"
#include "game/shell/Nickname.h"
#include "game/story/BoolVariableManager.h"
#include "playtest/ProjectFolder.h"
#include "support/HardTexts.h"
#include "support/Ink.h"

namespace afterhours {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SaveTest = ProgressTest;

// The trailing whitespace is trimmed here and on the written side of the comparison, so that a
// newline at the end of the file does not count as a difference.
std::string PinnedSave() {
    std::stringstream text;
    text << std::ifstream(ProjectFolder() / "tests/game/progress/version-6-save.json").rdbuf();
    return TrimEnd(text.str());
}

// Reading the pinned text and writing it again must give the same text. A field that is dropped,
// renamed, moved or newly written therefore shows up as a difference, and the pinned file has to
// change together with the format.
TEST_F(SaveTest, EveryFieldIsReadAndWrittenInItsPlace) {
    const auto save = Json::Parse<GameSaveData>(PinnedSave());
    ASSERT_TRUE(save);
    EXPECT_EQ(TrimEnd(Json::Pretty(*save)), PinnedSave());
    EXPECT_EQ(save->nightGameData->turnEventState->pendingDeliveryOrders.at(0).DisplayLabel(), "汉堡 x2");
}

// A record that was never filled is written out with its starting values, such as a scheduled turn
// of -1, and not as null.
TEST_F(SaveTest, UnsetRecordsAreWrittenWithTheirDefaults) {
    const std::string text = Json::Compact(GameSaveData{});
    EXPECT_THAT(text, HasSubstr(R"("saveVersion":6,)"));
    EXPECT_THAT(text, HasSubstr(R"("instructorData":{"knockCount":0,"roundsSinceLastKnock":0,"scheduledTurn":-1,)"));
    EXPECT_THAT(text, testing::Not(HasSubstr("null")));
}

// A mode or difficulty outside its enum, here 7 and -1, resolves to Normal instead of being cast
// as it stands.
TEST_F(SaveTest, OldAndOddValuesResolve) {
    const auto save = Json::Parse<GameSaveData>(R"({"saveVersion": 3, "gameMode": 7, "gameDifficulty": -1})");
    EXPECT_EQ(save->GetResolvedGameMode(), GameMode::Normal);
    EXPECT_EQ(save->GetResolvedGameDifficulty(), GameDifficulty::Normal);
    // Cents win when they are set: 120 stays 120 beside 2.5 yuan. With 0 cents the yuan are
    // converted, and a half goes to the even cent: 0.375 is 37.5 and gives 38, while 0.125 is 12.5
    // and gives 12. Negative money ends as 0.
    for (const auto& [cents, yuan, expected] :
         {std::tuple{0, 0.375f, 38}, {0, 0.125f, 12}, {120, 2.5f, 120}, {-5, -1, 0}}) {
        EXPECT_EQ((InventorySaveData{cents, yuan, {}}.ResolveSavedMoneyInCents()), expected);
    }
}

// All ten slots start with manual saves from 2020, older than the dated auto-saves that follow, so
// picking one of them by age alone would show at once.
TEST_F(SaveTest, AutoSavesTakeAnEmptySlotThenTheOldestAutoSave) {
    for (int slot = 0; slot < 10; ++slot) WriteSlot(slot, StorySave("2020-01-01 00:00:00", false));
    player.Allow("所有槽位被手动存档占满");
    EXPECT_EQ(Saves().AllocateAutoSaveSlot(), -1);
    // The auto-saves pile up from row to row. One with an unreadable time can be replaced while it
    // stands alone, but slot 6 with a real time is then preferred to it. Slot 4 is older than 6,
    // and slot 8 with the same time as 4 loses to the lower number.
    for (const auto& [slot, time, expected] : {std::tuple{1, "soon", 1},
                                               {6, "2026-05-02 08:00:00", 6},
                                               {4, "2026-05-01 08:00:00", 4},
                                               {8, "2026-05-01 08:00:00", 4}}) {
        WriteSlot(slot, StorySave(time));
        EXPECT_EQ(Saves().AllocateAutoSaveSlot(), expected);
    }
    // An empty slot goes before any auto-save, however old.
    EXPECT_TRUE(Saves().DeleteSave(9));
    EXPECT_EQ(Saves().AllocateAutoSaveSlot(), 9);
}

// Loading an auto-save writes its slot again. The run must be back in place by then, or the new
// file would lose the money, items and flags that the old one held.
TEST_F(SaveTest, LoadingAStorySaveRestoresTheRunBeforeItAutoSavesAgain) {
    GameSaveData save = StorySave();
    save.playerNickname = "小满";
    save.boolVariables = {{"owned_up", true}, {"no_such_flag", true}};
    // Three stacks try three paths: the first is kept as it is, item 9999 does not exist and is
    // left out, and rarity 77 is out of range and gives way to the rarity of the item's prefab.
    save.inventory = {1250, 0, {{1, 3, 4, ""}, {9999, 1, 0, ""}, {2, 1, 77, ""}}};
    save.gameEndStats.totalItemsObtained = 9;
    save.graphData = {"HotelArrival", 0};  // As older saves named the graph.
    WriteSlot(3, save);
    // Set before the load and absent from the save, so it must be gone afterwards: a load replaces
    // the flags and does not merge them.
    BoolVariableManager::Shipped()->SetValue("said_sorry", true);
    player.Allow("9999");
    Load(3);

    EXPECT_EQ(Flow().PlayerNickname(), "小满");
    EXPECT_TRUE(BoolVariableManager::Shipped()->GetValue("owned_up"));
    EXPECT_FALSE(BoolVariableManager::Shipped()->GetValue("said_sorry"));
    EXPECT_EQ(Stats().Data().totalItemsObtained, 9);
    const GameSaveData rewritten = *Saves().GetSaveData(3);
    // The changed time proves that the slot was written again, so the checks below read the new
    // file and not the one that the test put there.
    EXPECT_NE(rewritten.saveTime, save.saveTime);
    EXPECT_EQ(rewritten.inventory.moneyInCents, 1250);
    ASSERT_EQ(rewritten.inventory.items.size(), 2u);
    EXPECT_EQ(rewritten.inventory.items[0].rarity, 4);
    EXPECT_EQ(rewritten.inventory.items[1].rarity, static_cast<int>(ItemDatabase::Instance()->GetPrefab(2)->rarity));

    // Once its card has gone, the graph being played is named as the player knows it.
    player.Wait(6);
    ASSERT_TRUE(Saves().SaveGame(5, false));
    EXPECT_EQ(Saves().GetSaveData(5)->graphData->graphName, "抵达酒店");

    // A save made while the bag is still pending holds it too.
    Saves().LoadGame(3);
    ASSERT_TRUE(Saves().SaveGame(4, false));
    EXPECT_EQ(Saves().GetSaveData(4)->inventory.moneyInCents, 1250);
}

TEST_F(SaveTest, ABadFileIsRefusedAndChangesNothing) {
    player.Allow("[SaveSystem]");
    // An amount that a new run or a loaded file would hardly leave by chance; it shows at the end
    // that no refused file touched the bag.
    InventoryManager::Instance->SetMoneyByCents(42);
    const std::string whole = PinnedSave();
    // A file that does not read is damaged, and is kept beside the slot; one that reads but cannot be resumed stays.
    struct Case {
        std::string text, complaint;
        bool damaged;
    };
    // The first four fail to parse: nothing at all, half a file, a number where a record belongs,
    // and a number too large for its field. The last three parse, but one has no context and the
    // others name steps, -1 and 7, that the run does not have.
    for (const auto& [text, complaint, damaged] :
         std::vector<Case>{{"", "读取槽位 0 失败", true},
                           {whole.substr(0, whole.size() / 2), "读取槽位 0 失败", true},
                           {R"({"context": 1, "inventory": 5})", "读取槽位 0 失败", true},
                           {R"({"context": 1, "flowStepIndex": 1e99})", "读取槽位 0 失败", true},
                           {R"({"playerNickname": "别人"})", "场景信息缺失", false},
                           {R"({"context": 1, "gameMode": 1, "playerNickname": "别人", "flowStepIndex": -1})",
                            "步骤 -1 不存在", false},
                           {R"({"context": 1, "isAutoSave": true, "flowStepIndex": 7})", "步骤 7 不存在", false}}) {
        SCOPED_TRACE(text);
        Damage(SlotFile(0), text);
        // Several cases share one complaint, so it is counted from where the log stood before this
        // load.
        const int complaints = player.CountInLog(complaint);
        Flow().LoadGame(0);
        EXPECT_EQ(player.CountInLog(complaint), complaints + 1);
        // Taking the troubles also empties their list, so each case sees its own and none left by
        // the case before.
        const std::vector<FileTrouble> troubles = Files::TakeTroubles();
        if (damaged) {
            ASSERT_EQ(troubles.size(), 1u);
            EXPECT_EQ(troubles[0].kind, FileTrouble::Kind::Lost);
            EXPECT_EQ(Files::Read(troubles[0].keptAs), text);
            EXPECT_FALSE(Files::Exists(SlotFile(0)));
        } else {
            EXPECT_THAT(troubles, testing::IsEmpty());
            EXPECT_EQ(Files::Read(SlotFile(0)), text);
        }
    }
    // Some of the refused files carry another nickname, another game mode or the auto-save mark.
    // None of these may have been applied before the refusal, so the checks come after all seven.
    EXPECT_FALSE(Flow().IsRunning());
    EXPECT_EQ(Flow().PlayerNickname(), "我");
    EXPECT_EQ(Flow().CurrentAutoSaveSlot(), -1);
    EXPECT_EQ(GameModeSettings::Current(), GameMode::Normal);
    EXPECT_EQ(InventoryManager::Instance->MoneyInCents(), 42);
}

// The text with some of its numbers, those of the nested state texts too, replaced by extreme ones.
std::string WithWildNumbers(std::string text, RandomGenerator& random) {
    constexpr std::array Wild{"-1", "0", "64", "99999", "2147483647", "-2147483648"};
    // Keys in nested state texts have escaped quotes, but the quote and colon that end them still
    // stand side by side. The same search therefore finds their values without parsing the nested
    // text.
    for (size_t at = 0; (at = text.find("\":", at)) != text.npos;) {
        at = text.find_first_not_of(' ', at + 2);
        // The length is 0 when the value is a string, a list, a record or a word, and such a value
        // stays as it is. A saved time keeps its digits for the same reason, as it starts with a
        // quote.
        const size_t length = text.find_first_not_of("-.0123456789", at) - at;
        // After a replacement the search goes on from the new number, which holds no quote and so
        // cannot be matched again.
        if (length > 0 && random.Range(0, 8) == 0) text.replace(at, length, Wild[random.Range(0, 6)]);
    }
    return text;
}

TEST_F(SaveTest, TheNightGoesOnFromAMutatedSaveOrRefusesIt) {
    Play("tap @OpenModePanel\ntap @UltraFastMode\ntap @CloseModePanel\ninclude common/start.play\nwait 5");
    ASSERT_TRUE(Saves().SaveGame(1, false));
    const std::string good = *Files::Read(SlotFile(1));
    // Complaints are expected, but no exception that nobody was ready for.
    player.Allow("");
    // The fixed seed gives the same sixty texts on each run, so the round in the trace is enough
    // to find a failing text again.
    RandomGenerator random(6);
    int accepted = 0;
    for (int round = 0; round < 60; ++round) {
        // Odd rounds mutate the text at large and even rounds change numbers alone. Both start
        // from the good save, so damage does not add up from one round to the next.
        const std::string text = round % 2 ? Mutated(good, random) : WithWildNumbers(good, random);
        SCOPED_TRACE(round);
        // The night of an accepted round is still going here; it is left first, so that each load
        // starts from the menu.
        Flow().ReturnToMainMenu();
        Play("see scene MainMenuScene\nwait 3");
        Damage(SlotFile(1), text);
        if (Saves().LoadGame(1)) {
            ++accepted;
            Play("wait 8\nsee not scene LoadingScene\nsee not scene MainMenuScene");
        }
        ASSERT_EQ(player.CountInLog("Exception in"), 0);
        // A text that does not read gives way to the slot's good copy.
        EXPECT_THAT(*Files::Read(SlotFile(1)), testing::AnyOf(text, good));
    }
    // Refusing everything would pass the checks above, so a fair share of the sixty rounds must
    // really have loaded and played on.
    EXPECT_GT(accepted, 20);
}

TEST_F(SaveTest, AFailedOrCutOffWriteKeepsThePreviousSave) {
    player.Allow("[SaveSystem] 拒绝保存槽位 1");
    // No run is going yet, so there is nothing to save and the slot is refused.
    EXPECT_FALSE(Saves().SaveGame(1, false));
    WriteSlot(0, StorySave());
    Load(0);
    ASSERT_TRUE(Saves().SaveGame(1, false));
    const auto previous = Files::Read(SlotFile(1));
    // Changes what the next save would hold. Without this, a write that wrongly went through could
    // leave the same money and be harder to notice.
    InventoryManager::Instance->SetMoneyByCents(1);

    player.Allow("写入文件失败");
    // Returning true makes the step fail in the ordinary way, which the save system reports by
    // returning false.
    Files::SetWriteFault([](auto, Files::WriteStep step) { return step == Files::WriteStep::Write; });
    EXPECT_FALSE(Saves().SaveGame(1, false));
    // Throwing out of the hook stands for the game being killed after the text is written but
    // before it is synced. The exception passes through SaveGame, and the slot must still hold the
    // earlier text.
    Files::SetWriteFault([](auto, Files::WriteStep step) {
        return step == Files::WriteStep::Sync ? throw std::runtime_error("killed") : false;
    });
    EXPECT_ANY_THROW((void)Saves().SaveGame(1, false));
    Files::SetWriteFault({});
    EXPECT_EQ(Files::Read(SlotFile(1)), previous);
}

// A saved object in its smallest form. It is known by its object's name, so an entry for "lamp" in
// the save reaches the object created as "lamp".
struct Keepsake final : Component, ISavedObject {
    const std::string& ItemGuid() const override { return ObjectName(); }
    std::string CaptureSaveState() const override { return state; }
    void RestoreSaveState(const std::string& text) override {
        // The text "bad" plays the object that cannot read its state. The throw comes before the
        // assignment, so the old state stays.
        state = text == "bad" ? throw std::runtime_error(text) : text;
    }

    std::string state;
};

TEST_F(SaveTest, TheSceneTakesItsPartOnceAndOneBadObjectSparesTheRest) {
    GameSaveData save = *Json::Parse<GameSaveData>(PinnedSave());
    // The failing entry comes first, so the vase shows that the restore goes on after it. The vase
    // is listed twice, and the later entry must win.
    save.itemStates = {{"lamp", "bad"}, {"vase", "earlier"}, {"vase", "later"}};
    WriteSlot(0, save);
    // Without the flow manager no scene is brought in to take the loaded part, so the test takes
    // it by hand below.
    DestroyNow(GameFlowManager::Instance);
    SceneObject::Create("lamp").Add<Keepsake>();
    const Keepsake& vase = SceneObject::Create("vase").Add<Keepsake>();
    // An inactive object must get its state too, or things hidden in the scene would lose theirs
    // on a load.
    vase.Owner().SetActive(false);

    player.Allow("恢复对象状态失败：lamp");
    ASSERT_TRUE(Saves().LoadGame(0));
    // The pinned save is a night's, so there is no search part to take, and asking for one must
    // not use up the night's.
    EXPECT_FALSE(Saves().ConsumePendingSearchRestore());
    EXPECT_EQ(Saves().ConsumePendingNightRestore()->currentTurn, 7);
    EXPECT_EQ(vase.state, "later");
    EXPECT_FALSE(Saves().ConsumePendingNightRestore());
}

// Slot 0 is free, so its stored save becomes a file and its key is removed. Slot 1 already has a
// file, which is kept, and the stored save stays under its key so that neither is lost.
TEST_F(SaveTest, MigrationMovesStoredSavesOnlyIntoEmptySlots) {
    WriteSlot(1, StorySave());
    Preferences::SetString("GameSave_0", PinnedSave());
    Preferences::SetString("GameSave_1", PinnedSave());
    Saves().MigrateFromPreferenceStore();
    EXPECT_THAT(Saves().GetSaveSummary(0), testing::StartsWith("[自动] 2026-05-01 21:30:05 | NightGame | 步骤6 | "));
    EXPECT_THAT(Saves().GetSaveSummary(1), HasSubstr("Graph"));
    EXPECT_FALSE(Preferences::Has("GameSave_0"));
    EXPECT_TRUE(Preferences::Has("GameSave_1"));
}

TEST_F(SaveTest, SlotsAreListedNewestFirstWithSpokenTimes) {
    // The clock is fixed on a Sunday at noon, because the words depend on the distance from now.
    // Exactly seven days back still gets a weekday, one minute more gives the date, and a time
    // ahead of the clock gets a weekday too. A text that is no time is shown as it is.
    Calendar::SetNow(DateTime{2026, 5, 10, 12});
    for (const auto& [stored, shown] : {std::pair{"2026-05-10 00:05:00", "今天 00:05"},
                                        {"2026-05-09 23:59:00", "昨天 23:59"},
                                        {"2026-05-03 12:00:00", "星期日 12:00"},
                                        {"2026-05-03 11:59:00", "05/03 11:59"},
                                        {"2026-06-01 08:00:00", "星期一 08:00"},
                                        {"", "未知时间"},
                                        {"soon", "soon"}}) {
        EXPECT_EQ(FormatSaveTime(stored), shown);
    }
    WriteSlot(1, StorySave("soon"));
    WriteSlot(7, StorySave("2026-05-01 08:00:00"));
    WriteSlot(4, StorySave("2026-05-01 08:00:00"));
    WriteSlot(8, StorySave("2026-05-02 08:00:00"));
    std::vector<int> order;
    for (const SaveSlotInfo& info : SaveSlotInfo::ListFor(SaveLoadMode::Save)) order.push_back(info.slotIndex);
    // Slot 8 is the newest. Slots 4 and 7 share a time and go by number, slot 1 has an unreadable
    // time and follows the dated ones, and the empty slots come last in their own order.
    EXPECT_THAT(order, ElementsAre(8, 4, 7, 1, 0, 2, 3, 5, 6, 9));
}

// A nickname that a file brings is held to the rules of a typed one, and no text of a file runs past its box.
TEST_F(SaveTest, WhatAFileSaysKeepsWithinTheSaveListAndTheDetails) {
    SceneObject& canvas = SceneObject::Create("Top");
    canvas.Add<Canvas>().sortingOrder = 1000;
    SaveLoadPanel& panel = *Instantiate(Assets::FindTemplate("progress/save-load-panel"), canvas)->Get<SaveLoadPanel>();
    const auto expectWithinItsBox = [](const SceneObject& object, const std::string& text) {
        const Label& label = object.Get<Label>() ? *object.Get<Label>() : *object.GetInChildren<Label>();
        const Rect box = label.GetTransform().LocalRect();
        const Rect taken = label.TextRect();
        // Allows one unit on each side for rounding: a box of 100 by 20 may hold text of up to 102
        // by 22 around the same centre.
        const Rect roomy = Rect::Around(box.Center(), box.size + Vec2{2, 2});
        EXPECT_TRUE(roomy.Contains(taken.min) && roomy.Contains(taken.Max()))
            << object.Name() << " of " << text.substr(0, 40) << " takes " << taken.size.x << " x " << taken.size.y;
    };
    // The texts go through the slots in batches, and the last batch wraps round to the first texts
    // so that no slot is left with an old save. With 10 slots and 13 texts, slot 3 of the second
    // batch gets text 0 again.
    for (std::size_t first = 0; first < HardTexts.size(); first += Saves().MaxSaveSlots()) {
        for (int slot = 0; slot < Saves().MaxSaveSlots(); ++slot) {
            const std::string& text = HardTexts[(first + slot) % HardTexts.size()];
            // The text stands in for the save's time as well as its nickname, so the time line of
            // the details is tried with it too.
            GameSaveData save = StorySave(text);
            save.playerNickname = text;
            WriteSlot(slot, save);
        }
        panel.Open(SaveLoadMode::Load);
        Play("see @Slot0");
        for (int slot = 0; slot < Saves().MaxSaveSlots(); ++slot) {
            const std::string& text = HardTexts[(first + slot) % HardTexts.size()];
            const std::string nickname = TidyNickname(Saves().GetSaveData(slot)->playerNickname);
            // The limit counts graphemes, not bytes or code points, so a letter with many marks on
            // it is still one of the twelve.
            EXPECT_LE(GraphemeCount(nickname), 12) << text;
            SceneObject& row = *FindObject(Format("Slot{0}", slot));
            EXPECT_THAT(row.GetInChildren<Label>()->text, testing::StartsWith(nickname + " | "));
            expectWithinItsBox(row, text);
            row.Get<Button>()->onClick.Raise();
            const SceneObject& details = *panel.Owner().FindChild("Window/Sheet/Details");
            EXPECT_EQ(details.FindChild("Nickname")->Get<Label>()->text, nickname);
            for (const char* line : {"Nickname", "Time", "Scene"}) expectWithinItsBox(*details.FindChild(line), text);
        }
        panel.Close();
    }
}

// However many marks a nickname brings, its ink stays on its row of the list of saves.
TEST_F(SaveTest, ANicknameKeepsItsInkOnItsRow) {
    SceneObject& canvas = SceneObject::Create("Top");
    canvas.Add<Canvas>().sortingOrder = 1000;
    SaveLoadPanel& panel = *Instantiate(Assets::FindTemplate("progress/save-load-panel"), canvas)->Get<SaveLoadPanel>();
    for (const std::string& text : HardTexts) {
        GameSaveData save = StorySave();
        save.playerNickname = text;
        WriteSlot(1, save);
        panel.Open(SaveLoadMode::Load);
        Play("see @Slot1");
        const SceneObject& row = *FindObject("Slot1");
        // Measures the drawn ink and not the layout of the text, since stacked marks can reach
        // beyond the line that they are laid out on. The bounds are those of the whole row, so ink
        // may leave the label but not touch a neighbour.
        EXPECT_TRUE(InkWithin(*row.GetInChildren<Label>(), row.GetTransform().WorldBounds())) << text.substr(0, 40);
        panel.Close();
    }
}

// An older save may hold a nickname that shows nothing, as joiners do: its row, its details and the run it brings back
// call the player "我", as they would for a blank one.
TEST_F(SaveTest, ANicknameOfCodesThatShowNothingIsShownAsMe) {
    SceneObject& canvas = SceneObject::Create("Top");
    canvas.Add<Canvas>().sortingOrder = 1000;
    SaveLoadPanel& panel = *Instantiate(Assets::FindTemplate("progress/save-load-panel"), canvas)->Get<SaveLoadPanel>();
    GameSaveData save = StorySave();
    // Five zero-width joiners: the text is not empty, so a test for emptiness alone would let it
    // through as a name that cannot be seen.
    save.playerNickname = "\u200D\u200D\u200D\u200D\u200D";
    WriteSlot(2, save);
    panel.Open(SaveLoadMode::Load);
    Play("see @Slot2");
    SceneObject& row = *FindObject("Slot2");
    EXPECT_THAT(row.GetInChildren<Label>()->text, testing::StartsWith("我 | "));
    row.Get<Button>()->onClick.Raise();
    EXPECT_EQ(panel.Owner().FindChild("Window/Sheet/Details/Nickname")->Get<Label>()->text, "我");
    panel.Close();
    Load(2);
    EXPECT_EQ(Flow().PlayerNickname(), "我");
}

TEST_F(SaveTest, ThePanelSavesOverwritesAndGuardsTheAutoSave) {
    // Saving needs a run, and loading the auto-save starts one. It also fills slot 0, which the
    // panel has to guard.
    WriteSlot(0, StorySave());
    Load(0);
    SceneObject& canvas = SceneObject::Create("Top");
    canvas.Add<Canvas>().sortingOrder = 1000;
    Instantiate(Assets::FindTemplate("progress/save-load-panel"), canvas)
        ->Get<SaveLoadPanel>()
        ->Open(SaveLoadMode::Save);
    // Both ways of saving into an empty slot are tried: the button that names the next free slot,
    // and the empty row itself. After slots 1 and 2 are filled, the button must offer slot 3.
    Play(R"(tap "保存到槽位 1"
            tap "存档 2 - 空"
            see "保存到槽位 3"
            tap @Slot0
            see "自动保存时间")");
    EXPECT_FALSE(player.TryTap(Target::Named("UseSave")));
    EXPECT_FALSE(player.TryTap(Target::Named("DeleteSave")));

    // The amount marks the overwriting save: it can be in the file of slot 1 only if the confirmed
    // save was really written.
    InventoryManager::Instance->SetMoneyByCents(777);
    Play(R"(tap @Slot1
            tap "覆盖存档"
            see "槽位 1 已有存档"
            tap @Question/Confirm
            see file Saves/save_1.json "777")");
    // Slots 1 and 2 count; overwriting slot 1 adds nothing, and the auto-save in slot 0 is left
    // out.
    EXPECT_EQ(SaveLoadPanel::GetManualSaveCount(), 2);
}

// The player pressed for each of these, so each is told where they pressed, in the words of what the system said; the
// game's own auto-save is still told once, at the top of the screen.
TEST_F(SaveTest, EverySaveAndDeleteByHandThatFailsIsToldOnThePanelInTheWordsOfItsCause) {
    struct Case {
        int error;
        Files::WriteStep step;
        const char* words;
    };
    // Six system errors fall into three causes that a player can act on: no room, no permission to
    // write, and a failing disk. They are spread over the steps of a write and a delete, so that
    // the cause has to survive from whichever step it arises in.
    const Case cases[] = {
        {ENOSPC, Files::WriteStep::Write, "存储空间好像满了，\n腾出一些地方就好。"},
        {EDQUOT, Files::WriteStep::Create, "存储空间好像满了"},
        {EROFS, Files::WriteStep::Create, "存档文件夹不让写入，\n请检查它的权限。"},
        {EACCES, Files::WriteStep::Rename, "存档文件夹不让写入"},
        {EPERM, Files::WriteStep::Delete, "存档文件夹不让写入"},
        {EIO, Files::WriteStep::Sync, "磁盘好像出了点问题"},
    };
    WriteSlot(0, StorySave());
    Load(0);
    ASSERT_TRUE(Saves().SaveGame(1, false));
    SceneObject& canvas = SceneObject::Create("Top");
    canvas.Add<Canvas>().sortingOrder = 1000;
    Instantiate(Assets::FindTemplate("progress/save-load-panel"), canvas)
        ->Get<SaveLoadPanel>()
        ->Open(SaveLoadMode::Save);
    Play("see @Hint");
    Label& hint = *FindObject("Hint")->Get<Label>();
    player.Allow("写入文件失败");
    player.Allow("删除失败");
    for (const auto& [error, step, words] : cases) {
        SCOPED_TRACE(words);
        Files::SetWriteFault([step = step](auto, Files::WriteStep now) { return now == step; }, error);
        const bool deleting = step == Files::WriteStep::Delete;
        // Pressed twice, with the hint cleared before each press, because a failure by hand must
        // be told again each time and not just the first.
        for (int press = 0; press < 2; ++press) {
            hint.text.clear();
            if (deleting) {
                Play("tap @Slot1\ntap @DeleteSave\ntap @Question/Confirm");
            } else {
                Play("tap \"保存到槽位 2\"");
            }
            Play("see @Hint");
            EXPECT_THAT(hint.text, testing::StartsWith(deleting ? "没能删掉存档 1。\n" : "没能保存到槽位 2。\n"));
            EXPECT_THAT(hint.text, HasSubstr(words));
        }
        // Slot 1 outlives the failed delete, and none of the failed saves leaves a file that would
        // pass for a save in slot 2.
        EXPECT_TRUE(Saves().HasSave(1));
        EXPECT_FALSE(Saves().HasSave(2));
    }
    // Failures by hand are told on the panel alone and must not also reach the general notice
    // about files.
    EXPECT_EQ(player.CountInLog("[文件]"), 0);

    // Now each step fails, and the auto-save is tried twice: the general notice must come once for
    // both.
    Files::SetWriteFault([](auto, auto) { return true; }, ENOSPC);
    EXPECT_FALSE(Saves().SaveGame(0, true));
    EXPECT_FALSE(Saves().SaveGame(0, true));
    Play("see \"没能保存《熄灯之后》的存档 0：存储空间好像满了\"");
    EXPECT_EQ(player.CountInLog("[文件]"), 1);
    // The fault is shared by all file writes, so leaving it set would make later ones fail as
    // well.
    Files::SetWriteFault({});
}

}  // namespace

}  // namespace afterhours
