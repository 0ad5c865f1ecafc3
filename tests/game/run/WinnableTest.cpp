// Whole runs, played for real. tests/play/ending-*.play reach the same endings in the Normal mode and difficulty.

#include <gmock/gmock.h>

#include "game/progress/NewAchievementId.h"
#include "game/progress/NewAchievementManager.h"
#include "playtest/bots/RunBot.h"

namespace afterhours {
namespace {

using enum NewAchievementId;
using Ending = GameSessionEndingType;

class WinnableLongTest : public testing::Test {
protected:
    // The screen is described here because the player, a member of the fixture, is still alive at
    // this point.
    void TearDown() override {
        if (HasFailure()) std::cerr << DescribeScreen();
    }

    RunBot Player(NightGoal goal, GameMode mode, GameDifficulty difficulty = GameDifficulty::Normal) {
        RunBot bot(player, goal);
        bot.Choose(mode, difficulty);
        return bot;
    }

    // Being static, this can be passed as it is to std::erase_if below. The manager takes plain
    // numbers, hence the cast.
    static bool IsUnlocked(NewAchievementId id) {
        return NewAchievementManager::Instance->IsAchievementUnlocked(static_cast<int>(id));
    }

    Playtest player{{.framesPerSecond = RunBot::FramesPerSecond}};
};

struct Case {
    const char* name;
    GameMode mode;
    GameDifficulty difficulty;
    NightGoal goal;
    Ending ending;
    NewAchievementId achievement;
};

// GoogleTest finds this by its name and argument type, and PrintToStringParamName builds the test
// names from it. Case names must therefore be unique and hold only letters, digits and
// underscores.
void PrintTo(const Case& each, std::ostream* stream) {
    *stream << each.name;
}

constexpr auto Fast = GameMode::Fast;
constexpr auto UltraFast = GameMode::UltraFast;
constexpr auto Hard = GameDifficulty::Hard;
constexpr auto Slave = GameDifficulty::RationalSlave;

// The true and fake endings have an achievement for each difficulty, while the failed and side
// endings share theirs between Hard and RationalSlave.
constexpr Case Cases[] = {
    {"FastHardTrue", Fast, Hard, NightGoal::TrueEnding, Ending::TrueEnding, HardTrueEnding},
    {"FastHardFake", Fast, Hard, NightGoal::LastOut, Ending::FakeEnding, HardFakeEnding},
    {"FastHardFailed", Fast, Hard, NightGoal::Solitude, Ending::Failed, FirstSweeperInvasion},
    {"FastHardSide", Fast, Hard, NightGoal::SideEnding, Ending::DrellanEnding, DrellanEnding},
    {"UltraFastSlaveTrue", UltraFast, Slave, NightGoal::TrueEnding, Ending::TrueEnding, RationalSlaveTrueEnding},
    {"UltraFastSlaveFake", UltraFast, Slave, NightGoal::LastOut, Ending::FakeEnding, RationalSlaveFakeEnding},
    {"UltraFastSlaveFailed", UltraFast, Slave, NightGoal::Solitude, Ending::Failed, FirstSweeperInvasion},
    {"UltraFastSlaveSide", UltraFast, Slave, NightGoal::SideEnding, Ending::DrellanEnding, DrellanEnding},
};

class EndingLongTest : public WinnableLongTest, public testing::WithParamInterface<Case> {};

TEST_P(EndingLongTest, IsReachedAndEarnsItsAchievement) {
    const Case& wanted = GetParam();
    Player(wanted.goal, wanted.mode, wanted.difficulty).PlayUntil(wanted.ending);
    EXPECT_TRUE(IsUnlocked(wanted.achievement));
    // A run on a harder difficulty must not earn the Normal achievements along with its own.
    EXPECT_FALSE(IsUnlocked(NormalFakeEnding) || IsUnlocked(NormalTrueEnding));
}

INSTANTIATE_TEST_SUITE_P(Run, EndingLongTest, testing::ValuesIn(Cases), testing::PrintToStringParamName());

TEST_F(WinnableLongTest, AGoodHostEarnsTheAchievementsOfTheNight) {
    std::vector missing{Recover50Hunger, Recover50Thirst,          Reach40Knocks, Obtain50Items,
                        LissopEntered,   PemberkIllusionZeroCatch, VelmorEntered, DriveAwayGluvane,
                        EmotionalStory,  StackStackStack,          SaoFuRuiCourt, BestPartner};
    // Each check removes what has been unlocked, and the run stops when the list is empty. If
    // PlayUntil throws, the test still goes on to the line after it, which names the achievements
    // left over.
    EXPECT_NO_THROW(Player(NightGoal::Party, Fast).PlayUntil([&] {
        std::erase_if(missing, IsUnlocked);
        return missing.empty();
    }));
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(WinnableLongTest, HidingNobodyGetsFifteenCaught) {
    EXPECT_NO_THROW(
        Player(NightGoal::Defiance, UltraFast).PlayUntil([] { return IsUnlocked(InstructorCatch15Students); }));
}

TEST_F(WinnableLongTest, RefusingEverybodyAlwaysFailsAndTheTenthTimeIsAnAchievement) {
    // One bot plays all ten runs so that the failures add up. The achievement is checked after
    // each run: it must be locked through the ninth and unlocked at the tenth.
    RunBot bot = Player(NightGoal::Solitude, UltraFast);
    for (int run = 1; run <= 10; ++run) {
        ASSERT_EQ(bot.PlayRun(), Ending::Failed);
        EXPECT_EQ(IsUnlocked(TenSweeperInvasions), run == 10);
    }
}

}  // namespace
}  // namespace afterhours
