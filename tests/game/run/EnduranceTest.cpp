#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <set>

#include "engine/core/Json.h"
#include "game/items/InventoryManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "playtest/Monkey.h"
#include "support/GameTest.h"

namespace afterhours {
namespace {

namespace fs = std::filesystem;

class EnduranceTest : public testing::TestWithParam<int> {
protected:
    EnduranceTest() { player.Run("include common/refusals.play"); }
    void TearDown() override {
        if (HasFailure()) std::cerr << DescribeScreen();
    }

    static GameFlowManager& Flow() { return *GameFlowManager::Instance; }
    static NewSaveSystem& Saves() { return *NewSaveSystem::Instance; }

    void StartRun(int variant) {
        GameFlowManager::SaveModeAndDifficultyToPrefs(GameMode(variant % 3), GameDifficulty(variant / 3 % 3));
        player.Run("include common/start.play");
    }

    Playtest player{{.framesPerSecond = 20}};
};

class LongKillTest : public EnduranceTest {
protected:
    static std::string Text(const InventorySaveData& bag) { return Json::Compact(bag); }

    static std::string BagInHand() {
        InventorySaveData bag{.moneyInCents = InventoryManager::Instance->MoneyInCents()};
        for (const ItemBase* item : InventoryManager::Instance->Stacks()) {
            bag.items.push_back({item->assetId, item->quantity, int(item->rarity), item->CaptureSaveState()});
        }
        return Text(bag);
    }

    // Gives the newest save's slot. The others are deleted, because a restart gives all files the same age.
    std::optional<int> Kill() {
        std::vector<std::pair<fs::file_time_type, int>> saves;
        for (int slot = 0; slot < Saves().MaxSaveSlots(); ++slot) {
            if (Saves().HasSave(slot)) saves.emplace_back(fs::last_write_time(Saves().GetSaveFilePath(slot)), slot);
        }
        std::ranges::sort(saves, std::greater());
        player.Run("restart\ntap @CloseNotice\nsee not scene UpdateNoticeScene");
        if (saves.empty()) return std::nullopt;
        for (const auto& [time, slot] : saves | std::views::drop(1)) EXPECT_TRUE(Saves().DeleteSave(slot));
        return saves.front().second;
    }

    void BeginLoading(int slot) { player.Run(Format("tap @Load\ntap @Slots/Slot{0}\ntap @UseSave", slot)); }
};

// Ten times twenty kills, each in the run that the one before left behind. One before the first save does not count.
TEST_P(LongKillTest, TheNewestSaveLoadsWithItsMoneyAndItems) {
    player.Seed(GetParam());
    player.Run("include common/menu.play");
    RandomGenerator random(GetParam());
    for (int kill = 0, loads = 0; loads < 20; ++kill) {
        ASSERT_LT(kill, 40) << "too few runs have saved";
        SCOPED_TRACE(Format("kill {0}", kill));
        if (!Flow().IsRunning()) StartRun(GetParam() + kill);
        Monkey(player).PlayUntil([left = random.Range(1, 400)]() mutable { return !left-- || !Flow().IsRunning(); });
        std::optional<int> slot = Kill();
        if (!slot) continue;
        const GameSaveData save = Saves().GetSaveData(*slot).value();

        // A load saves again by itself, and must never do so with the bag still empty.
        if (kill % 3 == 0) {
            BeginLoading(*slot);
            player.Wait(random.Range(0.f, 5.f));
            slot = Kill();
        }
        BeginLoading(slot.value());
        player.Run("see scene LoadingScene\nsee not scene LoadingScene\nwait 0.5");
        ASSERT_EQ(Flow().CurrentIndex(), save.flowStepIndex);
        ASSERT_EQ(BagInHand(), Text(save.inventory));
        ++loads;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongKillTest, testing::Range(0, 10));

using LongMonkeyTest = EnduranceTest;

TEST_F(LongMonkeyTest, ADoorThatNeverOpensIsASoftLockThoughAllElseResponds) {
    player.Run("include common/start-night.play");
    TurnEventSaveData stuck;
    stuck.isWaitingBetweenEvents = true;
    stuck.remainingWait = 1e6f;
    TurnEventManager::Instance->RestoreFromSave(stuck);
    EXPECT_THAT([&] { Monkey(player, 0).Play(20000); },
                testing::ThrowsMessage<PlaytestFailure>(testing::HasSubstr("turn 1: there has been no way on")));
}

using LongMemoryTest = EnduranceTest;

TEST_F(LongMemoryTest, TwoDozenRunsInOneProcessDoNotGrow) {
    // The same three runs over and over. Their first rounds differ, as achievements unlock, and fill the caches, such
    // as the alpha that a picture keeps once a tap has been tested against it and the letters of a line that no talk
    // has shown before; a random player may unlock one or hear such a line for the first time later still, so the heap
    // is compared with the one after that.
    constexpr int Modes = 3;
    constexpr int WarmUpRuns = 4 * Modes;
    constexpr int Runs = 9 * Modes;
    constexpr size_t Slack = 64 * 1024;
    player.Run("include common/menu.play");
    std::set<std::string, std::less<>> linesHeard;
    bool heardANewLine = false;
    const LogListener talk([&](LogLevel, std::string_view line) {
        if (line.find("开始对话") != std::string_view::npos)
            heardANewLine = linesHeard.emplace(line).second || heardANewLine;
    });
    std::vector<size_t> heapAfter;
    int settled = WarmUpRuns - 1;
    for (int run = 0; run < Runs; ++run) {
        player.Seed(run % Modes);
        StartRun(run % Modes);
        Monkey(player, 0).PlayUntil([] { return !Flow().IsRunning() && Scenes::Find("MainMenuScene"); });
        player.Wait(10);
        if (std::exchange(heardANewLine, false) || player.CountInLog("解锁成就") > 0) settled = std::max(settled, run);
        player.ForgetLog();
        const auto heap = mallinfo2();
        heapAfter.push_back(heap.uordblks + heap.hblkhd);
    }
    ASSERT_LE(settled, Runs - 1 - WarmUpRuns) << "too few runs after the last first unlock";
    EXPECT_LT(heapAfter.back(), heapAfter[settled] + Slack) << settled << testing::PrintToString(heapAfter);
}

}  // namespace
}  // namespace afterhours
