// Every file of the player's against a disk that damages or loses it and one that refuses to write it: the game starts,
// says so on screen, keeps the damaged file, and goes on from the last good copy.
#include <sys/stat.h>

#include <fstream>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/progress/FileTroubleTexts.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewAchievementManager.h"
#include "game/progress/NewSaveSystem.h"
#include "game/settings/GameSettingsService.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace afterhours {
namespace {

namespace fs = std::filesystem;
using WriteStep = Files::WriteStep;

// A file of the player's: where the game is when it reads it, how to make the game keep a value in it, and the value
// that the game holds now. Each value is a small count.
struct PlayerFile {
    std::string name;
    std::string reach;  // From a first launch to where the file is read.
    std::string afterRestart;
    std::string complaint;  // What the game logs when it cannot write the file.
    void (*keep)(int value);
    int (*held)();
};

constexpr std::string_view RunMenu = "include common/menu.play";
constexpr std::string_view NovelMenu = "include common/novel-menu.play";
constexpr std::string_view PastNotice = "tap @CloseNotice\nsee not scene UpdateNoticeScene";

GameSaveData SaveNamed(int value) {
    GameSaveData save;
    save.playerNickname = Format("{0}", value);
    save.context = SaveContext::Graph;
    save.flowStepIndex = 5;
    return save;
}

const PlayerFile Files_[] = {
    {"preferences.json", std::string(RunMenu), std::string(PastNotice), "preferences were not saved",
     [](int value) {
         // The novel keeps its saves in the same file as the settings.
         Preferences::SetString("SaveSlot_3", Format(R"({{"currentGraphIndex":{0}}})", value));
         GameSettingsService::SaveAndApplyVolume(GameSettingsService::MasterVolumeParam, value / 10.f, true);
     },
     [] {
         const int volume = RoundToInt(GameSettingsService::LoadVolume(GameSettingsService::MasterVolumeParam) * 10);
         const bool slot = Preferences::GetString("SaveSlot_3") == Format(R"({{"currentGraphIndex":{0}}})", volume);
         return slot ? volume : -1;
     }},
    {"LifetimeGameStats.json", std::string(RunMenu), std::string(PastNotice), "保存累计统计失败",
     [](int value) {
         GameStatsTracker& stats = *GameStatsTracker::Instance;
         while (stats.LifetimeData().completedGameCount < value) {
             stats.BeginNewSession("小满", "", GameMode::Normal, GameDifficulty::Normal);
             stats.SetEndingType(GameSessionEndingType::Failed, "");
             ASSERT_TRUE(stats.CommitCurrentSession());
         }
     },
     [] { return GameStatsTracker::Instance->LifetimeData().completedGameCount; }},
    {"NewAchievementData.json", std::string(RunMenu), std::string(PastNotice), "[新成就系统] 保存失败",
     [](int value) { NewAchievementManager::Instance->TriggerAchievement(value); },
     [] { return NewAchievementManager::Instance->GetUnlockedAchievementCount(); }},
    {"AchievementData.json", std::string(NovelMenu), std::string(PastNotice), "[成就系统]</color> 保存失败",
     [](int value) { AchievementManager::Instance->UnlockAchievementById(value == 1 ? "rematch" : "say_cheese"); },
     [] { return static_cast<int>(AchievementManager::Instance->GetUnlockedAchievements().size()); }},
    // Written as the save system writes it, and read back through the list of saves.
    {"Saves/save_1.json", std::string(RunMenu), Format("{0}\ntap @Load", PastNotice), "",
     [](int value) { (void)Files::Write("Saves/save_1.json", Json::Pretty(SaveNamed(value))); },
     [] {
         const std::optional<GameSaveData> save = NewSaveSystem::Instance->GetSaveData(1);
         return save ? std::stoi(save->playerNickname) : -1;
     }},
};

// A way of damaging a file in place, as a disk or another program would, past the game's writer.
struct Damage {
    std::string name;
    std::string (*content)(const std::string& good);  // None for one that is no regular file.
    void (*make)(const fs::path& path);
};

void Overwrite(const fs::path& path, const std::string& text) {
    ASSERT_TRUE(std::ofstream(path, std::ios::binary | std::ios::trunc) << text);
}

const Damage Damages[] = {
    {"Empty", [](const std::string&) { return std::string(); }, nullptr},
    {"CutShort", [](const std::string& good) { return good.substr(0, good.size() / 2); }, nullptr},
    {"ZeroFilled", [](const std::string& good) { return std::string(good.size(), '\0'); }, nullptr},
    {"OneFlippedByte",
     [](const std::string& good) {
         std::string text = good;
         text[0] ^= 1;  // The opening brace.
         return text;
     },
     nullptr},
    {"WrongTypes",
     [](const std::string& good) {
         // The first field, whatever it is, holds a record.
         const size_t key = good.find('"'), end = good.find('"', key + 1);
         return Format("{{{0}: {{}}}}", good.substr(key, end - key + 1));
     },
     nullptr},
    // JSON that the game would read as its defaults, and so as nothing at all.
    {"NoKey", [](const std::string&) { return std::string("{}"); }, nullptr},
    {"UnknownKeysOnly", [](const std::string&) { return std::string(R"({"notOurs": [1, 2]})"); }, nullptr},
    {"Folder", nullptr,
     [](const fs::path& path) {
         fs::create_directory(path);
         Overwrite(path / "inside.txt", "x");
     }},
    {"Pipe", nullptr, [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
};

class FileFaultTest : public GameTest {
protected:
    void Reach(const PlayerFile& file) {
        Play(file.reach);
        file.keep(1);
        ASSERT_EQ(file.held(), 1);
    }
    void Restart(const PlayerFile& file) {
        player.Restart();
        Play(file.afterRestart);
    }
};

class DamagedFileTest : public FileFaultTest,
                        public testing::WithParamInterface<std::tuple<const PlayerFile*, const Damage*>> {};

TEST_P(DamagedFileTest, IsKeptAndGivesWayToTheLastGoodCopy) {
    const auto [file, damage] = GetParam();
    Reach(*file);
    const fs::path path = Files::PathOf(file->name);
    const std::string good = *Files::Read(file->name);
    fs::remove(path);
    std::string damaged;
    if (damage->content) {
        Overwrite(path, damaged = damage->content(good));
    } else {
        damage->make(path);
        // The game being killed tries to save once more, over what lies there now.
        player.Allow(": Is a directory");
    }

    Restart(*file);
    Play("see \"有个文件坏了\"\nsee \"已换回上次保存时完好的那份\"\nsee \"坏掉的文件改名为\"");
    EXPECT_EQ(file->held(), 1);
    EXPECT_EQ(Files::Read(file->name), good);
    const fs::path kept = fs::path(path) += ".bak";
    if (damage->content) {
        EXPECT_EQ(Files::Read(file->name + ".bak"), damaged);
    } else {
        EXPECT_EQ(fs::status(kept).type(), damage->name == "Folder" ? fs::file_type::directory : fs::file_type::fifo);
    }

    // The next damage keeps its own copy, and spares the first.
    fs::remove(path);
    Overwrite(path, "{");
    Restart(*file);
    Play("see \"有个文件坏了\"");
    EXPECT_EQ(file->held(), 1);
    EXPECT_EQ(Files::Read(file->name + ".bak.2"), "{");
    EXPECT_TRUE(fs::exists(fs::symlink_status(kept)));
}

std::string CaseName(const testing::TestParamInfo<DamagedFileTest::ParamType>& info) {
    std::string name = std::get<0>(info.param)->name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name + "_" + std::get<1>(info.param)->name;
}

const PlayerFile* AllFiles[] = {&Files_[0], &Files_[1], &Files_[2], &Files_[3], &Files_[4]};
const Damage* AllDamages[] = {&Damages[0], &Damages[1], &Damages[2], &Damages[3], &Damages[4],
                              &Damages[5], &Damages[6], &Damages[7], &Damages[8]};

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFileTest,
                         testing::Combine(testing::ValuesIn(AllFiles), testing::ValuesIn(AllDamages)), CaseName);

class LostFileTest : public FileFaultTest, public testing::WithParamInterface<const PlayerFile*> {};

// With no good copy that reads whole nothing can be put back: the file and its copy are both kept, and both named.
TEST_P(LostFileTest, KeepsTheFileAndItsGoodCopyAndNamesBoth) {
    const PlayerFile* file = GetParam();
    Reach(*file);
    const fs::path path = Files::PathOf(file->name);
    ASSERT_TRUE(fs::is_regular_file(fs::path(path) += ".good"));
    Overwrite(path, "{");
    Overwrite(fs::path(path) += ".good", "[");
    player.Allow("and its good copy as");

    // Without its settings the game starts as it did the first time, before any notice of an update.
    if (file->name == "preferences.json") {
        player.Restart();
    } else {
        Restart(*file);
    }
    const std::string name = path.filename().string();
    Play(Format("see \"没有完好的备份\"\nsee \"{0}.bak\"\nsee \"{0}.good.bak\"", name));
    EXPECT_EQ(Files::Read(file->name + ".bak"), "{");
    EXPECT_EQ(Files::Read(file->name + ".good.bak"), "[");
}

INSTANTIATE_TEST_SUITE_P(EveryFile, LostFileTest, testing::ValuesIn(AllFiles),
                         [](const testing::TestParamInfo<const PlayerFile*>& info) {
                             std::string name = info.param->name;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

// A file gone from outside while its good copy stayed: deleted, or a link to a drive that is not mounted.
struct Loss {
    std::string name;
    bool byLink;
};

const Loss Losses[] = {{"Deleted", false}, {"LinkToNowhere", true}};

class GoneFileTest : public FileFaultTest,
                     public testing::WithParamInterface<std::tuple<const PlayerFile*, const Loss*>> {};

TEST_P(GoneFileTest, ComesBackFromItsGoodCopyAndIsTold) {
    const auto [file, loss] = GetParam();
    Reach(*file);
    EXPECT_EQ(player.CountInLog("[文件]"), 0) << "a first launch has nothing to tell";
    const fs::path path = Files::PathOf(file->name);
    const std::string good = *Files::Read(file->name);
    fs::remove(path);
    // The link leads into a folder that is there, so that a write through it would show.
    const TempFolder drive;
    if (loss->byLink) fs::create_symlink(drive.Path() / path.filename(), path);

    Restart(*file);
    Play("see \"有个文件不见了\"\nsee \"已换回上次保存时完好的那份\"");
    EXPECT_EQ(file->held(), 1);
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    EXPECT_EQ(Files::Read(file->name), good);
    EXPECT_TRUE(fs::is_empty(drive.Path()));
    if (loss->byLink) {
        Play(Format("see \"链接改名为 {0}.bak\"", path.filename().string()));
        EXPECT_EQ(fs::read_symlink(fs::path(path) += ".bak"), drive.Path() / path.filename());
    } else {
        Play(Format("see \"请把旁边的 {0}.good 也删掉\"", path.filename().string()));
    }
}

std::string LossCaseName(const testing::TestParamInfo<GoneFileTest::ParamType>& info) {
    std::string name = std::get<0>(info.param)->name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name + "_" + std::get<1>(info.param)->name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, GoneFileTest,
                         testing::Combine(testing::ValuesIn(AllFiles), testing::Values(&Losses[0], &Losses[1])),
                         LossCaseName);

TEST_F(FileFaultTest, ASaveDeletedInTheGameDoesNotComeBack) {
    Reach(Files_[4]);
    ASSERT_TRUE(NewSaveSystem::Instance->DeleteSave(1));
    Restart(Files_[0]);
    EXPECT_FALSE(NewSaveSystem::Instance->HasSave(1));
    EXPECT_EQ(player.CountInLog("[文件]"), 0);
}

class RefusedWriteTest : public FileFaultTest,
                         public testing::WithParamInterface<std::tuple<const PlayerFile*, WriteStep>> {};

TEST_P(RefusedWriteTest, KeepsTheOldFileAndIsTold) {
    const auto [file, step] = GetParam();
    Reach(*file);
    if (!file->complaint.empty()) player.Allow(file->complaint);
    Files::SetWriteFault(
        [&, step = step](std::string_view name, WriteStep now) { return name == file->name && now == step; });
    file->keep(2);
    Play("see \"没能保存\"\nsee \"磁盘好像出了点问题\"");
    Files::SetWriteFault({});
    Restart(*file);
    EXPECT_EQ(file->held(), 1);
    EXPECT_FALSE(Files::Exists(file->name + ".tmp"));
}

std::string StepCaseName(const testing::TestParamInfo<RefusedWriteTest::ParamType>& info) {
    constexpr const char* Steps[] = {"Open", "Write", "Sync", "Rename"};
    std::string name = std::get<0>(info.param)->name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name + "_" + Steps[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryFile, RefusedWriteTest,
                         testing::Combine(testing::ValuesIn(AllFiles),
                                          testing::Values(WriteStep::Create, WriteStep::Write, WriteStep::Sync,
                                                          WriteStep::Rename)),
                         StepCaseName);

TEST_F(FileFaultTest, AStartClearsTheDraftsOfTheGamesFilesAndNothingElse) {
    Play(RunMenu);
    // A data folder named with --data-dir may be shared with other things.
    const std::string theirs[] = {"notes.tmp", "sub/other.tmp", "sub/deeper/more.tmp", "Saves/notes.tmp", "x.json.tmp"};
    for (const std::string& name : theirs) Play(Format("write {0} \"theirs\"", name));
    for (const PlayerFile& file : Files_)
        Play(Format("write {0}.tmp \"ours\"\nwrite {0}.good.tmp \"ours\"", file.name));

    Restart(Files_[0]);
    Play("tap \"去玩《放学以后》\"\nsee scene SampleScene");
    for (const PlayerFile& file : Files_) {
        EXPECT_FALSE(fs::exists(Files::PathOf(file.name + ".tmp"))) << file.name;
        EXPECT_FALSE(fs::exists(Files::PathOf(file.name + ".good.tmp"))) << file.name;
    }
    for (const std::string& name : theirs) EXPECT_EQ(Files::Read(name), "theirs") << name;
}

TEST_F(FileFaultTest, ANightWhoseSavesCannotBeWrittenSaysSoOnceAndPlaysOn) {
    player.Allow("写入文件失败");
    Play(RunMenu);
    fs::remove_all(Files::PathOf("Saves"));
    Overwrite(Files::PathOf("Saves"), "in the way");
    Play(R"(tap @OpenModePanel
            tap @UltraFastMode
            tap @CloseModePanel
            include common/start.play
            see log "第 1 回合开始"
            see "没能保存《熄灯之后》的存档 0：存档文件夹里有个同名的文件或文件夹挡着"
            see @Door)");
    const int failures = player.CountInLog("写入文件失败");
    NewSaveSystem::Instance->AutoSaveNightGame();
    EXPECT_EQ(player.CountInLog("写入文件失败"), failures + 1);
    player.Step();
    EXPECT_EQ(player.CountInLog("[文件] 没能保存"), 1);
}

TEST_F(FileFaultTest, ADataFolderThatCannotBeWrittenIsExplainedInTheGamesWords) {
    const fs::path folder = Files::DataFolder();
    Overwrite(folder / "file", "x");
    try {
        Files::Open(folder / "file/data");
        ADD_FAILURE() << "a folder inside a file was taken";
    } catch (const DataFolderError& error) {
        const std::string text = DataFolderText(error);
        EXPECT_THAT(text, testing::StartsWith("没法在这个文件夹里保存游戏"));
        EXPECT_THAT(text, testing::HasSubstr((folder / "file/data").string()));
        EXPECT_THAT(text, testing::HasSubstr("挡着"));
        EXPECT_THAT(text, testing::HasSubstr("--data-dir"));
    }
    Files::Open(folder);
}

}  // namespace
}  // namespace afterhours
