/*
 * Plays badminton matches in the running game and judges them by the log, the score boards, the
 * texts on screen and the callbacks that the fixture records. Tests send keys and taps as a player
 * would, or place the shuttle by hand to spare themselves a real rally; the player's half is where
 * x is negative. A last test runs games of its own to compare two frame rates.
 */
#include "MatchTest.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/badminton/court/BallController.h"
#include "game/badminton/court/GroundDetector.h"
#include "game/badminton/players/AIManager.h"
#include "game/badminton/players/PlayerController.h"
#include "game/badminton/players/Racket.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/story/BoolVariableManager.h"

namespace afterhours {
namespace {

using testing::ElementsAre;

Rigidbody& Shuttle() {
    return *BadmintonBot::Match()->Ball().Get<Rigidbody>();
}

// Sets both position and velocity, so without a second argument the shuttle starts from rest,
// whatever it did before.
void Place(Vec2 position, Vec2 velocity = {}) {
    Shuttle().Teleport(position);
    Shuttle().velocity = velocity;
}

int Marks(const char* board, const std::string& row) {
    return FindObject(board)->FindChild(row + "/Marks")->ChildCount();
}

TEST_F(MatchTest, EveryRoundIsPlayedAndTheFlagsTellTheResult) {
    struct Case {
        std::string_view rounds;
        GameResult result;
        bool minor, major, turnsSerious;
    };
    // The third round is played even when two have decided the match, as in WWL. A won match sets
    // the minor flag, and three won rounds set the major one too. The opponent turns serious where
    // the first two rounds go to the player: in WWL but not in LWW.
    for (const Case& each :
         {Case{"LWW", GameResult::PlayerWin, true, false, false}, Case{"WWL", GameResult::PlayerWin, true, false, true},
          Case{"LLW", GameResult::PlayerLose, false, false, false},
          Case{"WWW", GameResult::PlayerWin, true, true, true}}) {
        SCOPED_TRACE(each.rounds);
        // The first case uses the match from SetUp; the later ones find it ended and start their
        // own.
        if (!BadmintonBot::Match()) Start(GameType::Badminton);
        for (char round : each.rounds) round == 'W' ? Match().DebugPlayerWinRound() : Match().DebugAIWinRound();
        EXPECT_EQ(Match().Opponent().CurrentState() == PlayerState::Serious, each.turnsSerious);
        // Time stands still while the result is shown and must run again once the match is gone.
        EXPECT_EQ(Time::Scale(), 0);
        player.Await("the end", [] { return !BadmintonBot::Match(); });
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(each.result));
        EXPECT_THAT(std::exchange(wins, {}), ElementsAre(each.result == GameResult::PlayerWin));
        EXPECT_EQ(BoolVariableManager::Shipped()->GetValue("minor_victory"), each.minor);
        EXPECT_EQ(BoolVariableManager::Shipped()->GetValue("major_victory"), each.major);
        EXPECT_EQ(Preferences::GetInt("BadmintonFullWin"), each.major);
    }
}

TEST_F(MatchTest, StoppedDuringItsResultItThawsTimeAndTellsNobody) {
    Match().DebugMajorVictory();
    player.Wait(1.2f);
    Host().StopCurrentGame();
    // Long enough for an end still pending from the result to arrive, which it must not.
    player.Wait(5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(results, ElementsAre());
    EXPECT_EQ(Marks("PlayerBoard", "Rounds"), 0);
}

TEST_F(MatchTest, AGameStartedByAnEndCallbackSurvives) {
    Host().StopCurrentGame();
    // The new game is activated while the old one is still ending, so tearing down the old one
    // must not take the new one along.
    Host().ActivateGame(GameType::Badminton, {},
                        [](GameResult) { Host().ActivateGame(GameType::HardBadMinton, {}, {}); });
    player.Allow("停止当前游戏以启动新游戏");
    Match().QuitGame();
    Play("tap @Hit\nsee \"比赛进行中\"");
    EXPECT_EQ(Host().GetCurrentGameType(), GameType::HardBadMinton);
    // Inactive ones count, so the ended game must be gone and not merely hidden.
    EXPECT_EQ(FindAll<BadmintonGame>(Inactive::Include).size(), 1);
}

TEST_F(MatchTest, LeftAsAMiniGameItEndsOnceAsLost) {
    IMiniGame& game = Match();
    EXPECT_TRUE(game.IsGameRunning());
    game.EndGame();
    // The second call must add nothing: both records below hold a single entry.
    game.EndGame();
    EXPECT_FALSE(game.IsGameRunning());
    EXPECT_THAT(results, ElementsAre(GameResult::Quit));
    EXPECT_THAT(wins, ElementsAre(false));
}

TEST_F(MatchTest, AKindWithoutAGameIsRefused) {
    Host().StopCurrentGame();
    player.Allow("Tennis");
    EXPECT_FALSE(Host().ActivateGame(GameType::Tennis, {}, {}));
    EXPECT_FALSE(Host().GetCurrentGameType());
}

TEST_F(MatchTest, APointNeedsTheShuttleToStayDown) {
    Play("key Space");
    Place({-6, -2.89f});
    player.Wait(0.9f);
    Place({-6, -2});
    player.Await("its return",
                 [&] { return player.CountInLog("接触时间不足") && player.CountInLog("球开始接触") == 2; });
    // The second contact is timed from zero. After 1.3 seconds of it there is no point yet, though
    // with the first 0.9 it would make 2.2; the point comes by 1.6.
    player.Wait(1.3f);
    EXPECT_EQ(Marks("OpponentBoard", "Points"), 0);
    player.Wait(0.3f);
    EXPECT_EQ(Marks("OpponentBoard", "Points"), 1);
    EXPECT_TRUE(Match().Opponent().IsServing());
}

// The shuttle's wait on the floor can end in the frame in which the settings come up; its point comes once they go.
TEST_F(MatchTest, AShuttleThatSettlesAsTheSettingsComeUpScoresOnceTheyGo) {
    Play("key Space");
    GlobalSceneManager::Instance->LoadSettings();
    Play("see scene SettingsScene");
    // Raised by hand, as a real landing could hardly be timed to the frame in which the settings
    // appear.
    FindObject("PlayerFloor")->Get<GroundDetector>()->OnBallLanded.Raise(true);
    player.Wait(1);
    EXPECT_EQ(Marks("OpponentBoard", "Points"), 0);
    GlobalSceneManager::Instance->UnloadSettings();
    Play("see not scene SettingsScene");
    player.Step(2);
    EXPECT_EQ(Marks("OpponentBoard", "Points"), 1);
    EXPECT_TRUE(Match().Opponent().IsServing());
}

TEST_F(MatchTest, TheHitButtonIsRungWhileTheShuttleIsOverThePlayersHalf) {
    const SceneObject& ring = *FindObject("HitGlow", Inactive::Include);
    EXPECT_TRUE(ring.IsActiveSelf());  // The player serves first.
    Play("key Space");
    for (const auto& [x, rung] : {std::pair{3.0f, false}, {-3.0f, true}, {0.5f, false}, {-0.5f, true}}) {
        Place({x, 2});
        player.Step(2);
        EXPECT_EQ(ring.IsActiveSelf(), rung) << x;
    }
    EXPECT_FALSE(player.CountInLog("[CourtDetector]"));
}

// Three points to one side, each put on the floor: the round's last point is gone from the board at once, so the
// call tells it over the next serve.
TEST_F(MatchTest, TheCallsSayWhereAPointFellAndWhoTookTheRound) {
    struct Case {
        bool playerScores;
        const char *reason, *round;
    };
    for (const Case& each :
         {Case{false, "球落在你这半场", "这一轮归锚叔"}, Case{true, "球落在锚叔那半场", "这一轮归你了"}}) {
        SCOPED_TRACE(each.round);
        // Left alone, the player serves every point that he wins.
        Match().Opponent().SetEnabled(!each.playerScores);
        for (int point = 0; point < 3; ++point) {
            // The opponent serves after his own points, so in his case the player serves only the
            // first.
            if (each.playerScores || point == 0) Play("see \"该你了\"\nkey Space");
            Play("see \"比赛进行中\"");
            Place({each.playerScores ? 6.f : -6.f, -2.89f});
            Play(Format("see \"{0}\"", each.reason));
        }
        Play(Format("see \"第2/3轮\"\nsee \"{0}\"\nsee not \"发球，接好了\"\nsee not \"该你了\"", each.round));
        EXPECT_EQ(Marks(each.playerScores ? "PlayerBoard" : "OpponentBoard", "Points"), 0);
        Play(Format("wait 2.6\nsee not \"{0}\"", each.round));
        // The next case needs a fresh match, since a round has already been won in this one.
        Host().StopCurrentGame();
        Start(GameType::Badminton);
    }
}

// The shuttle flies high enough to pass through a call.
TEST_F(MatchTest, TheCallsAreDrawnOverTheShuttle) {
    std::vector<std::string> order;  // Of what the two draw, back to front.
    for (const auto& [drawOrder, drawn] : Drawable::SortedWithOrders()) {
        // The drawing may be done by children, so the walk up the parents finds which of the two
        // they belong to.
        for (const SceneObject* object = &drawn->Owner(); object; object = object->Parent()) {
            if (object->Name() == "Shuttle" || object->Name() == "Calls") order.push_back(object->Name());
        }
    }
    ASSERT_THAT(order, testing::Contains("Calls"));
    EXPECT_THAT(order, testing::Contains("Shuttle").Times(testing::Ge(2))) << "its feathers and its trail";
    // Sorted means that nothing of the shuttle comes after anything of the calls.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
        return a == "Shuttle" && b == "Calls";
    }));
}

TEST_F(MatchTest, AShuttleThatLeavesTheCourtIsServedAgain) {
    Play("key Space");
    Place({20.5f, 0});
    Play("see \"我 发球 - 0:0\"");
    EXPECT_TRUE(Match().Ball().IsBeingHeld());
}

TEST_F(MatchTest, AShuttleDroppedOnTheNetSlidesOff) {
    Match().Opponent().SetEnabled(false);
    Play("key Space");
    // Barely off the middle of the net, where it could balance. The opponent is off so that no
    // stroke of his moves it.
    Place({0.001f, -1.3f});
    Play("see log \"球落在\"");
}

TEST_F(MatchTest, SlidingOffAButtonLetsGo) {
    const Vec2 button = *Target::Named("MoveLeft").Center();
    const Rigidbody& body = *Match().Player().Get<Rigidbody>();
    Input::InjectPointer(InputEvent::Kind::PointerDown, button, 0);
    player.Wait(0.3f);
    EXPECT_LT(body.velocity.x, -4.9f);
    // The pointer moves off the button without being lifted, and that alone must stop the player.
    Input::InjectPointer(InputEvent::Kind::PointerMove, button + Vec2{0, 300}, 0);
    player.Wait(0.3f);
    EXPECT_GT(body.velocity.x, -0.1f);
}

TEST_F(MatchTest, NobodyJumpsInTheAir) {
    // Of three presses the second comes 0.2 seconds into the jump and is ignored; the third comes
    // after the landing.
    Play("key W\nwait 0.2\nkey W\nwait 1\nkey W");
    EXPECT_EQ(player.CountInLog("我 跳跃"), 2);
}

TEST_F(MatchTest, ASwingHitsOnceAndComesBackToRest) {
    const Racket& racket = *Match().Player().PlayerRacket();
    Match().Opponent().SetEnabled(false);
    Play("key Space");
    Place({-2.5f, -1.2f});
    // The first press swings; the second comes during the swing and is turned down as busy.
    Play("wait 0.05\nkey Space\nkey Space");
    EXPECT_NEAR(Shuttle().velocity.Degrees(), 61, 12);
    EXPECT_EQ(player.CountInLog("球拍忙碌中"), 1);
    player.Wait(0.6f);
    EXPECT_EQ(player.CountInLog("标记已击球"), 1);
    EXPECT_TRUE(racket.CanSwing());
    // Compared exactly: the racket must be set back to its initial angle and not just come near
    // it.
    EXPECT_EQ(racket.GetTransform().rotation, racket.InitialAngle());
}

TEST_F(MatchTest, TheStorysRacketComesToTheCourt) {
    Match().SetImageSwapCondition(true);
    EXPECT_EQ(Match().GetTargetImageComponent()->picture->Name(), "badminton/racket-cat");
}

TEST_F(MatchTest, PredictionsEndOnTheFloor) {
    const BallController& ball = Match().Ball();
    EXPECT_TRUE(ball.GetPredictedTrajectory().empty());
    Play("key Space");
    Place({-6, 0}, {0.5f, -1});
    EXPECT_NEAR(ball.GetPredictedTrajectory().back().y, -2.75f, 0.02f);
    EXPECT_EQ(ball.PredictLandingSide(), FindObject("PlayerFloor")->Get<GroundDetector>());
    EXPECT_NEAR(ball.GetPredictedPosition(ball.GetTimeToLanding()).y, -2.8f, 0.2f);
    // From x = -6 and moving right, the shuttle heads for -5.5 and away from -6.5, so the second
    // question has no answer.
    EXPECT_GE(ball.GetTimeToReachX(-5.5f)->position.x, -5.5f);
    EXPECT_FALSE(ball.GetTimeToReachX(-6.5f));
}

TEST_F(MatchTest, TheSimpleDriverServesAfterItsDelayAndReturnsTheShuttle) {
    Match().Opponent().SetEnabled(false);
    auto& driver = Match().Owner().Add<AIManager>();
    driver.Initialize(Match().Opponent(), Match());
    // A round won by the player gives the serve to the opponent, which the driver must then carry
    // out.
    Match().DebugPlayerWinRound();
    // Updates the driver on each check until the line is logged and returns the seconds that took.
    // The whole log is searched, so the line must not have appeared before the call.
    const auto driveUntil = [&](const char* logLine) {
        const float start = Time::Now();
        player.Await(logLine, [&] {
            driver.UpdateAI();
            return player.CountInLog(logLine) > 0;
        });
        return Time::Now() - start;
    };
    EXPECT_NEAR(driveUntil("[SimpleAI] AI发球"), 1.5f, 0.1f);
    Place({5, 2});
    driveUntil("标记已击球");
    EXPECT_LT(Shuttle().velocity.x, 0);
}

// With the shuttle kept overhead and a chance too small to pass twice running, the draws that pass count the draws.
TEST(OpponentTest, LooksForASmashAsOftenAtAnyFrameRate) {
    constexpr float Chance = 0.05f, Duration = 200, DrawsPerSecond = 60;
    for (int framesPerSecond : {30, 120}) {
        Playtest player({.seed = 1, .framesPerSecond = framesPerSecond});
        EnterSportsHall(player);
        MiniGameManager::Instance->ActivateGame(GameType::Badminton, {}, {});
        BadmintonBot::Match()->Opponent().SetStateConfig(PlayerState::Normal, {.smashProbability = Chance});
        player.Run("key Space");
        Shuttle().isKinematic = true;
        Place({1.5f, -0.2f});
        player.Wait(Duration);
        // 0.05 * 200 * 60 = 600 smashes, give or take 150, at both rates: that is two draws a
        // frame at 30 and one in two frames at 120.
        constexpr float Expected = Chance * Duration * DrawsPerSecond;
        EXPECT_NEAR(player.CountInLog("开始准备扣杀"), Expected, Expected / 4) << framesPerSecond;
    }
}

}  // namespace
}  // namespace afterhours
