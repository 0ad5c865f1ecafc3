// The course of a match: rallies, points, rounds, and the opponent's mood.
#include "engine/scene/Transform.h"
#include "game/badminton/MiniGameManager.h"
#include "game/badminton/court/BallController.h"
#include "game/badminton/court/ServingSystem.h"
#include "game/badminton/match/BadmintonGame.h"
#include "game/badminton/players/PlayerController.h"
#include "game/novel/UIManager.h"

namespace afterhours {

void BadmintonGame::ResetGame() {
    StopAllRoutines();
    RestoreTime();
    Destroy(activeResultInstance);
    isGamePaused = isEnding = isRoundTransitioning = false;
    settledBehindSettings.reset();
    currentRound = playerRoundWins = aiRoundWins = 0;
    StopPlayers();
    CalmOpponent();
    SetVictoryVariables(false, false);
    if (MiniGameManager::Instance) MiniGameManager::Instance->ClearBadmintonScores();
    if (UIManager::Instance) UIManager::Instance->ResetGameEffects();
    StartNextRound();
    Log::Info("[BadmintonGame] 游戏已重置，AI处于普通状态");
}

void BadmintonGame::StartNextRound() {
    playerScore = aiScore = 0;
    ++currentRound;
    Log::Info("[BadmintonGame] 开始第{0}轮游戏 (AI状态：{1})", currentRound, currentAIState);
    if (MiniGameManager::Instance) MiniGameManager::Instance->ClearBadmintonOnlyScores();
    StartRally(currentRound % 2 == 1 ? *player : *ai);
}

void BadmintonGame::StartRally(PlayerController& server) {
    currentState = GameState::Serving;
    currentServer = &server;
    player->ResetPosition(playerSpawnPoint ? playerSpawnPoint->Position() : defaultPlayerPosition);
    ai->ResetPosition(aiSpawnPoint ? aiSpawnPoint->Position() : defaultAiPosition);
    ballController->ResetBall();
    servingSystem->SetupServe(server);
    server.StartServing();
    (player == &server ? ai : player)->StopServing();
}

// The settings may come up in the very frame in which the shuttle's wait on the floor ends. Ignored behind them, that
// point would leave the shuttle lying in play with nothing left to notice it.
void BadmintonGame::Settle(bool onPlayersHalf) {
    if (isBehindSettings && IsGameRunning() && !isEnding && !isRoundTransitioning) {
        settledBehindSettings = onPlayersHalf;
        return;
    }
    onPlayersHalf ? ScorePoint(aiScore, *ai) : ScorePoint(playerScore, *player);
}

void BadmintonGame::ScorePoint(int& score, PlayerController& scorer) {
    if (!IsInPlay()) return;
    ++score;
    ShowMarks();
    StartRally(scorer);
    RefreshImageSwap();
}

void BadmintonGame::ShowMarks() const {
    MiniGameManager* host = MiniGameManager::Instance;
    if (!host) return;
    host->UpdateBadmintonPlayerScore(playerScore);
    host->UpdateBadmintonAIScore(aiScore);
    host->UpdateBadmintonPlayerRoundWins(playerRoundWins);
    host->UpdateBadmintonAIRoundWins(aiRoundWins);
}

void BadmintonGame::CheckRoundEnd() {
    const bool playerWon = playerScore >= winScore;
    if (!playerWon && aiScore < winScore) return;
    ++(playerWon ? playerRoundWins : aiRoundWins);
    ShowMarks();
    Log::Info("[BadmintonGame] {0}赢得第{1}轮！当前战绩：玩家 {2} - {3} AI", playerWon ? "玩家" : "AI", currentRound,
              playerRoundWins, aiRoundWins);
    CheckMatchEnd();
}

void BadmintonGame::CheckMatchEnd() {
    if (isEnding || isRoundTransitioning) return;
    if (currentRound >= totalRounds) return FinishMatch();
    if (!HasEarlyLead()) return StartNextRound();
    StartRoutine(ThreeWinsSequence());
}

bool BadmintonGame::HasEarlyLead() const {
    const int lead = totalRounds > 3 ? 3 : 2;
    return !threeWinsEffectTriggered && currentRound == lead && playerRoundWins == lead && aiRoundWins == 0;
}

Routine BadmintonGame::ThreeWinsSequence() {
    isRoundTransitioning = true;
    currentState = GameState::Preparing;
    ShowStatus();
    Log::Info("[BadmintonGame] 触发连胜特效，AI将在下一轮切换认真状态");
    if (UIManager::Instance) co_await UIManager::Instance->ShowThreeWinsEffect();
    MakeOpponentSerious();
    isRoundTransitioning = false;
    StartNextRound();
}

void BadmintonGame::MakeOpponentSerious() {
    ai->SwitchState(currentAIState = PlayerState::Serious);
    threeWinsEffectTriggered = true;
    Log::Info("[BadmintonGame] AI切换到认真状态:\n{0}", ai->GetStateConfig(PlayerState::Serious).Summary());
}

void BadmintonGame::CalmOpponent() {
    ai->SwitchState(currentAIState = PlayerState::Normal);
    threeWinsEffectTriggered = false;
    Log::Info("[BadmintonGame] AI恢复到普通状态");
}

}  // namespace afterhours
