// What a player's file far beyond play costs: the novel's list of saves with a chapter's name of ten megabytes or of a
// hundred kilobytes, and the search day loaded from a map of a hundred thousand activities, or of as many as a file
// that may be read holds, and played on for 31 seconds. Each is put in its file as an editor would, past the game.
#include <fstream>

#include "bench/Measure.h"
#include "engine/core/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemEvents.h"
#include "game/novel/screens/NovelSaveScreen.h"
#include "game/progress/GameSaveData.h"
#include "game/progress/GameStatsTracker.h"
#include "game/run/GameFlowManager.h"
#include "game/search/SearchGameManager.h"
#include "playtest/Playtest.h"
#include "support/VirtualDisplay.h"

namespace afterhours {
namespace {

void PutPastTheGame(std::string_view file, const std::string& text) {
    std::ofstream(Files::PathOf(file), std::ios::binary | std::ios::trunc) << text;
}

std::string LongLetters(std::size_t bytes) {
    std::string text = "长";
    while (text.size() < bytes) text += text;
    return text.substr(0, bytes / 3 * 3);
}

// The game in a window that fills a display of its own, as the other rows of the benchmark see it.
struct FullHdGame {
    FullHdGame() : display({1920, 1080}) {
        Display::SetResolution(1920, 1080, true);
        player.Step();
        PumpSystemEvents();
    }

    VirtualDisplay display;
    Playtest player{{.inWindow = true}};
};

Figures NovelSavesNamed(std::size_t nameBytes) {
    FullHdGame game;
    Playtest& player = game.player;
    player.Run("include common/novel-menu.play\ntap \"开始故事\"\nsee \"第一章 梦话也算数\"\nwait 3.6\ntap 960,400");
    (void)NovelSaveScreen::ManualSave();
    (void)Preferences::Save();
    Value preferences = Value::ParseJson(*Files::Read("preferences.json"));
    for (Value& list : preferences.items) {
        for (Value& entry : list.items) {
            if (entry.Require("key").AsText() != "SaveSlot_1") continue;
            for (Value& value : entry.items) {
                if (value.key != "value") continue;
                Value slot = Value::ParseJson(value.text);
                for (Value& field : slot.items) {
                    if (field.key == "currentGraphName") field.text = "@NAME@";
                }
                value.text = slot.ToJson(false);
            }
        }
    }
    std::string text = preferences.ToJson(true);
    text.replace(text.find("@NAME@"), 6, LongLetters(nameBytes));
    PutPastTheGame("preferences.json", text);
    player.Allow("preferences");
    player.Run("restart\ntap @CloseNotice\nsee not scene UpdateNoticeScene\nwait 1");

    const double start = WallMilliseconds();
    player.Run("tap @OpenSaves\nsee \"在左边挑一个存档\"");
    player.Step(3);
    return {{"file_MiB", text.size() / 1048576.0},
            {"list_drawn_ms", WallMilliseconds() - start},
            {"peak_MiB", PeakMebibytes()}};
}

Figures SearchDayWith(std::size_t activities, bool pretty) {
    FullHdGame game;
    Playtest& player = game.player;
    player.Run("include common/start-search.play");
    GameFlowManager& flow = *GameFlowManager::Instance;
    flow.PerformAutoSave();
    GameSaveData save = *Json::Parse<GameSaveData>(*Files::Read("Saves/save_0.json"));
    flow.ReturnToMainMenu();
    player.Run("see scene MainMenuScene\nsee not scene SearchGameScene\nwait 1");
    std::vector<ActivityPointSaveData>& points = save.searchGameData->activityPoints;
    points.resize(activities, points.at(0));
    const std::string text = pretty ? Json::Pretty(save) : Json::Compact(save);
    PutPastTheGame("Saves/save_0.json", text);
    player.Allow("[SearchGame]");

    double start = WallMilliseconds();
    flow.LoadGame(0);
    player.Run("see log \"初始化完成（从存档重建）\"\nsee \"活动: 0 / \"");
    const double loaded = WallMilliseconds() - start;
    start = WallMilliseconds();
    player.Wait(31);
    return {{"file_MiB", text.size() / 1048576.0},
            {"activities", static_cast<double>(SearchGameManager::Instance->ActivityPoints().size())},
            {"load_ms", loaded},
            {"play_31s_ms", WallMilliseconds() - start},
            {"peak_MiB", PeakMebibytes()}};
}

// The lifetime's statistics as large as a file that may be read, every entry a run counted once, beside ten slots
// that each hold a save: all are read, and held to the runs that the statistics keep.
Figures CountedRunsFillingTheFile(bool distinct) {
    FullHdGame game;
    Playtest& player = game.player;
    player.Run("include common/menu.play");
    GameSaveData save;
    for (int slot = 0; slot < 10; ++slot) {
        save.gameEndStats.sessionId = Format("{0}", slot);
        (void)Files::Write(Format("Saves/save_{0}.json", slot), Json::Pretty(save));
    }
    std::string text = R"({"committedSessionIds":[)";
    for (int run = 0; text.size() < Files::LargestFile - 16; ++run) {
        text += (run > 0 ? "," : "") + (distinct ? "\"" + std::to_string(run) + "\"" : std::string(R"("0")"));
    }
    text += "]}";
    PutPastTheGame("LifetimeGameStats.json", text);

    double start = WallMilliseconds();
    (void)Value::ParseJson(text);
    const double parsed = WallMilliseconds() - start;
    start = WallMilliseconds();
    GameStatsTracker::Instance->ReloadLifetimeStats();
    return {{"file_MiB", text.size() / 1048576.0},
            {"runs_kept", static_cast<double>(GameStatsTracker::Instance->LifetimeData().committedSessionIds.size())},
            {"read_ms", WallMilliseconds() - start},
            {"parse_only_ms", parsed},
            {"peak_MiB", PeakMebibytes()}};
}

const bool longTextRows = Report("long-text/novel-saves-10MB-name", [] { return NovelSavesNamed(10 << 20); }) &&
                          Report("long-text/novel-saves-100KB-name", [] { return NovelSavesNamed(100 << 10); }) &&
                          Report("long-text/search-100000-activities", [] { return SearchDayWith(100'000, true); }) &&
                          Report("long-text/search-10000-activities", [] { return SearchDayWith(10'000, false); }) &&
                          Report("long-list/counted-runs-1MB", [] { return CountedRunsFillingTheFile(true); }) &&
                          Report("long-list/counted-runs-1MB-of-one", [] { return CountedRunsFillingTheFile(false); });

}  // namespace
}  // namespace afterhours
