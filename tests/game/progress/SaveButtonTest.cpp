/*
 * Taps the save button while a raid, a change of turn or an ending runs, and expects it to be out
 * of reach until each is over. CanSave closes the list it opened, so that it can be asked again
 * and again.
 */
#include "support/NightTest.h"

namespace afterhours {
namespace {

// A save holds nothing of a talk, a raid or an ending, so one made in the middle of them would undo them.
class SaveButtonTest : public NightTest {
protected:
    bool CanSave() {
        if (!player.TryTap(Target::Named("Save"))) return false;
        Play("tap @CloseSaves");
        return true;
    }

    void ExpectOutOfReachUntil(const char* what, auto isOver) {
        constexpr int MostTries = 600;
        // The end is asked for right before the button is tried, with no step between, so a button
        // that comes back just then is no failure. At 4 steps a try, the wait gives up after 2400.
        for (int tries = 0; !isOver(); ++tries) {
            ASSERT_LT(tries, MostTries) << what << " never ended";
            ASSERT_FALSE(CanSave()) << what;
            player.TryTap(Target::Tagged("Continue"));
            player.Step(4);
        }
    }
};

TEST_F(SaveButtonTest, IsOutOfReachFromTheRaidsFirstWordToItsLast) {
    Play("console \"墨枝 进房\"\nbot refuse-knocks\nconsole \"Character 领桨 加入敲门队列\"\nbot refuse-knocks");
    Play("include common/raid.play");
    EXPECT_FALSE(CanSave());
    Play("tap @ConfirmHide");
    ExpectOutOfReachUntil("the search",
                          [] { return Door().IsDoorReady() || Door().CaptureTurnEventState().isWaitingBetweenEvents; });
    player.Wait(2);
    EXPECT_TRUE(CanSave());
}

TEST_F(SaveButtonTest, IsOutOfReachBetweenTurnsAndDuringAnEnding) {
    Night().NextTurn();
    player.Step();
    EXPECT_FALSE(CanSave());
    Play("see @TurnChange\nsee not @TurnChange\nwait 0.5");
    EXPECT_TRUE(CanSave());

    Night().GameWin();
    player.Step();
    // The night's manager is gone once the ending has left the night.
    ExpectOutOfReachUntil("the ending", [] { return !NightGameManager::Instance; });
}

}  // namespace
}  // namespace afterhours
