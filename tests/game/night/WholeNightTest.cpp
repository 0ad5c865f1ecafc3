#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "game/night/GameEventBus.h"
#include "game/night/NightGameAutoPlayer.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "support/NightTest.h"

namespace afterhours {
namespace {

constexpr float LongestTurn = 600;

struct Doorstop : Object {
    void Hold(SweeperBreakInEvent& event) { event.Cancel(); }
};

// Nights as the auto-player plays them, one for each seed. It hides and feeds nobody, so the sweeper cuts them short;
// on even seeds he is kept out, and they run to two o'clock.
class WholeNightTest : public NightTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        player.Seed(GetParam());
        Play("include common/start-night.play");
        if (GetParam() % 2 == 0) GameEventBus::Subscribe(&doorstop, &Doorstop::Hold);
    }

    // Up to the next turn's first knock. False if the night has ended instead.
    bool AutoPlayTurn() {
        const int turn = Night().CurrentTurn();
        NightGameAutoPlayer::Instance->StartAutoPlay();
        const auto isOver = [&] { return Night().IsEndingLocked() || Night().CurrentTurn() > turn; };
        player.Await(Format("the end of turn {0}", turn), isOver, LongestTurn);
        NightGameAutoPlayer::Instance->StopAutoPlay();
        if (Night().IsEndingLocked()) return false;
        AwaitDoor();
        return true;
    }

    void AutoPlayNight() {
        while (AutoPlayTurn()) {
        }
        RecordProperty("turns", Night().CurrentTurn());
    }

    // Line by line, and without the moment of saving.
    static std::vector<std::string> SavedState(int slot) {
        EXPECT_TRUE(NewSaveSystem::Instance->SaveGame(slot, false));
        GameSaveData save = NewSaveSystem::Instance->GetSaveData(slot).value();
        save.saveTime.clear();
        return Split(Json::Pretty(save), "\n");
    }

    Doorstop doorstop;
};

TEST_P(WholeNightTest, TheAutoPlayerReachesAnEnding) {
    AutoPlayNight();
    EXPECT_GT(player.CountInLog("加入在场列表"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeNightTest, testing::Range(1, 4));
INSTANTIATE_TEST_SUITE_P(LongListOfSeeds, WholeNightTest, testing::Range(4, 13));

class SavedNightTest : public WholeNightTest {};

TEST_P(SavedNightTest, ASecondNightStartsAfresh) {
    AutoPlayNight();
    Play("wait 2");
    GameFlowManager::Instance->ReturnToMainMenu();
    Play("see scene MainMenuScene\ninclude common/start.play");
    AwaitDoor();
    EXPECT_EQ(Night().CurrentTurn(), 1);
    EXPECT_THAT(Night().ActiveStudents(), testing::ElementsAre(&Student("铁罐")));
    Play("see @Bag");
    AutoPlayNight();
}

TEST_P(SavedNightTest, SavingLoadingAndSavingAgainChangesNothingAtAnyTurn) {
    constexpr int Slot = 9;
    AwaitDoor();
    do {
        const std::vector<std::string> before = SavedState(Slot);
        GameFlowManager::Instance->ReturnToMainMenu();
        Play("see scene MainMenuScene\nsee not scene NightGameScene\nwait 2");
        GameFlowManager::Instance->LoadGame(Slot);
        Play("see scene NightGameScene\nsee not scene LoadingScene\nwait 1");
        ASSERT_THAT(SavedState(Slot), testing::ContainerEq(before)) << "on turn " << Night().CurrentTurn();
        // Each load takes a new slot for its auto-saves, and must not find them all taken.
        NewSaveSystem::Instance->ClearAllSaves();
    } while (AutoPlayTurn());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SavedNightTest, testing::Values(1));
INSTANTIATE_TEST_SUITE_P(LongNight, SavedNightTest, testing::Values(2));

}  // namespace
}  // namespace afterhours
