#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "game/badminton/GameComponent.h"
#include "game/badminton/IMiniGame.h"
#include "game/badminton/match/GameStateManager.h"
#include "game/badminton/players/PlayerStateConfig.h"

namespace afterhours {

class BallController;
class BoolVariable;
class BoolVariableManager;
class GroundDetector;
class Picture;
class PlayerController;
class ServingSystem;
class SpriteRenderer;

// A badminton match against the computer: rallies, rounds and the result, which two story flags carry back into the
// story. Every round is played, and an opponent who is about to be swept turns serious.
//
// To a caller without the host it is also an IMiniGame, whose completion tells whether the player won: false for a
// loss and for a match that was left. The host and the story use the GameComponent side alone.
class BadmintonGame final : public GameComponent, public IMiniGame {
public:
    enum class MatchEndType { Lose, MinorVictory, MajorVictory };

    Event<bool>& OnGameComplete() override { return onGameComplete; }
    void StartGame() override { GameComponent::StartGame(); }
    // Without a result: the match is left.
    void EndGame() override { QuitGame(); }
    void EndGame(GameResult result) override;
    bool IsGameRunning() const override { return GameComponent::IsGameRunning(); }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;
    void OnUpdate() override;

    // A release is never refused, so that none is lost in a pause.
    bool CanAcceptPlayerInput() const;
    void HandleMoveLeftPressed();
    void HandleMoveLeftReleased();
    void HandleMoveRightPressed();
    void HandleMoveRightReleased();
    void HandleHitOrServe();
    void HandleJump();
    void OnPlayerServe(PlayerController& server);

    GameState CurrentState() const { return currentState; }
    int CurrentRound() const { return currentRound; }
    int PlayerRoundWins() const { return playerRoundWins; }
    int AIRoundWins() const { return aiRoundWins; }
    PlayerState CurrentAIState() const { return currentAIState; }
    bool ThreeWinsEffectTriggered() const { return threeWinsEffectTriggered; }
    bool IsPlayerToServe() const { return currentState == GameState::Serving && currentServer == player; }
    PlayerController& Player() const { return *player; }
    PlayerController& Opponent() const { return *ai; }
    BallController& Ball() const { return *ballController; }

    // One picture, the player's racket, follows a story flag.
    void RefreshImageSwap();
    void SetImageSwapCondition(bool value);
    SpriteRenderer* GetTargetImageComponent() const { return targetImageComponent; }

    // For developers.
    void DebugPlayerWinRound() { DebugWinRound(playerScore); }
    void DebugAIWinRound() { DebugWinRound(aiScore); }
    void DebugMinorVictory();
    void DebugMajorVictory() { DebugEndMatch(totalRounds, 0); }
    void DebugLoseMatch();
    void DebugTestThreeWinsEffect();
    void DebugToggleAIState();
    void DebugShowAIConfig() const;
    void DebugResetGame() { ResetGame(); }
    void DebugTestPlatformObject() const { ApplyPlatformRule(); }

protected:
    void OnGameStart() override;
    Event<bool> onGameComplete;

    void OnGamePause() override { FreezeTime(); }
    void OnGameResume() override { RestoreTime(); }

private:
    // BadmintonGame.cpp
    bool IsInPlay() const { return IsGameRunning() && !isGamePaused && !isEnding && !isRoundTransitioning; }
    void ReadKeys();
    void ShowStatus() const;
    void StopPlayers();
    void PauseBehindSettings();
    static void ApplyPlatformRule();

    // MatchRounds.cpp
    void ResetGame();
    void StartNextRound();
    void StartRally(PlayerController& server);
    void OnBallLandedInPlayerSide(bool /*isPlayerSide*/) { Settle(true); }
    void OnBallLandedInAISide(bool /*isPlayerSide*/) { Settle(false); }
    void Settle(bool onPlayersHalf);
    void ScorePoint(int& score, PlayerController& scorer);
    void ShowMarks() const;
    void CheckRoundEnd();
    void CheckMatchEnd();
    bool HasEarlyLead() const;
    Routine ThreeWinsSequence();
    void MakeOpponentSerious();
    void CalmOpponent();

    // MatchResult.cpp
    void FinishMatch();
    void SetVictoryVariables(bool minor, bool major);
    Routine ResultSequence(MatchEndType endType);
    Routine ShowResult(MatchEndType endType);
    void FreezeTime();
    void RestoreTime();

    // MatchDebug.cpp
    void DebugWinRound(int& score);
    void DebugEndMatch(int playerWins, int aiWins);

    Ref<PlayerController> player;
    Ref<PlayerController> ai;
    Ref<BallController> ballController;
    Ref<ServingSystem> servingSystem;
    Ref<GroundDetector> playerGroundDetector;
    Ref<GroundDetector> aiGroundDetector;
    Ref<Transform> playerSpawnPoint;
    Ref<Transform> aiSpawnPoint;
    Vec2 defaultPlayerPosition{-2, -2};
    Vec2 defaultAiPosition{2, -2};
    int winScore = 3;
    int totalRounds = 3;

    Ref<SceneObject> resultPrefabParent;
    Template loseResultPrefab;
    Template minorVictoryResultPrefab;
    Template majorVictoryResultPrefab;
    float resultDelay = 1;
    float resultScaleDuration = 0.5f;
    float resultHoldDuration = 1.5f;

    Ref<BoolVariableManager> boolVariableManager;
    Ref<BoolVariable> minorVictoryVariable;
    Ref<BoolVariable> majorVictoryVariable;
    Ref<BoolVariable> imageSwapCondition;
    Ref<Picture> originalImage;
    Ref<Picture> replacementImage;
    Ref<SpriteRenderer> targetImageComponent;

    int currentRound = 0;
    int playerRoundWins = 0;
    int aiRoundWins = 0;
    int playerScore = 0;
    int aiScore = 0;
    GameState currentState = GameState::Preparing;
    Ref<PlayerController> currentServer;
    PlayerState currentAIState = PlayerState::Normal;
    bool threeWinsEffectTriggered = false;
    bool isEnding = false;
    bool isBehindSettings = false;
    std::optional<bool> settledBehindSettings;  // On the player's half or not: the point waits for the settings to go.
    bool isRoundTransitioning = false;
    std::optional<float> previousTimeScale;  // Set while the match has frozen time.
    Ref<SceneObject> activeResultInstance;
};

}  // namespace afterhours
