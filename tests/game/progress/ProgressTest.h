/*
 * Starts each test at the main menu and gives it the means to put files on disk and have the game
 * read them. A test builds a save, writes it with WriteSlot or spoils a file with Damage, then
 * goes on through Load or Reboot, which play past the loading or notice scene. The files and the
 * game's singletons are the state that the helpers share.
 */
#pragma once

#include <fstream>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewAchievementManager.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "support/GameTest.h"

namespace afterhours {

// The game at the second game's main menu.
class ProgressTest : public GameTest {
protected:
    static constexpr int HotelArrivalStep = 5;

    void SetUp() override { Play("include common/menu.play"); }

    static NewSaveSystem& Saves() { return *NewSaveSystem::Instance; }
    static GameStatsTracker& Stats() { return *GameStatsTracker::Instance; }
    static NewAchievementManager& Achievements() { return *NewAchievementManager::Instance; }
    static GameFlowManager& Flow() { return *GameFlowManager::Instance; }

    static std::string SlotFile(int slot) { return Format("Saves/save_{0}.json", slot); }
    // A failed assertion leaves only this helper: the test that called it goes on, marked as
    // failed.
    static void Write(const std::string& file, std::string_view text) { ASSERT_TRUE(Files::Write(file, text)); }
    static void WriteSlot(int slot, const GameSaveData& save) { Write(SlotFile(slot), Json::Pretty(save)); }
    // In place, as a failing disk or another program would: the good copy beside the file stays as it was.
    static void Damage(const std::string& file, std::string_view text) {
        // An output stream makes no directories, so without this the open would fail where no save
        // was written before.
        std::filesystem::create_directories(Files::PathOf(file).parent_path());
        ASSERT_TRUE(std::ofstream(Files::PathOf(file), std::ios::binary | std::ios::trunc) << text);
    }

    static GameSaveData StorySave(std::string time = "2026-05-01 20:00:00", bool isAutoSave = true) {
        GameSaveData save;
        save.saveTime = std::move(time);
        save.isAutoSave = isAutoSave;
        save.context = SaveContext::Graph;
        save.flowStepIndex = HotelArrivalStep;
        save.gameEndStats.sessionId = "0123456789abcdef0123456789abcdef";
        return save;
    }

    void Load(int slot) {
        Flow().LoadGame(slot);
        // The loading scene must be seen first: its absence alone would also hold before the load
        // has begun.
        Play("see scene LoadingScene\nsee not scene LoadingScene");
    }

    void Reboot() {
        player.Restart();
        Play("tap @CloseNotice\nsee not scene UpdateNoticeScene");
    }

    // The text with a few bytes replaced or cut out.
    static std::string Mutated(std::string text, RandomGenerator& random) {
        constexpr std::string_view Bytes = "0123456789-.e\"{}[],:\\ \xff";
        for (int edits = random.Range(1, 4); edits > 0; --edits) {
            const int at = random.Range(0, static_cast<int>(text.size()));
            const int removed = random.Range(0, 3);
            // One byte always goes in, for as many as were drawn: with 2 removed at 1, "12345"
            // becomes "1x45", and with 0 removed it grows.
            text.replace(at, removed, 1, Bytes[random.Range(0, static_cast<int>(Bytes.size()))]);
        }
        return text;
    }
};

}  // namespace afterhours
