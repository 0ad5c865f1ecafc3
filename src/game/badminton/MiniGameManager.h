#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/badminton/BadmintonUIData.h"
#include "game/badminton/GameType.h"

namespace afterhours {

class BadmintonGame;
class GameComponent;

// Where the template of one kind of mini-game is found. The reference wins over the path.
struct GameData {
    void Describe(Fields& fields);

    GameType gameType = GameType::Badminton;
    std::string prefabPath;
    Template gamePrefab;
};

// The host of the mini-games: it runs one at a time, hands its result to the caller, and owns the badminton HUD.
class MiniGameManager final : public Component, public Singleton<MiniGameManager> {
public:
    using EndCallback = std::function<void(GameResult)>;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

    // Replaces a running game. A failure is logged and leaves nothing behind.
    bool ActivateGame(GameType gameType, Vec2 spawnOffset, EndCallback onGameEnd);
    // The caller's callback is not called.
    void StopCurrentGame();
    void ValidateGameComponents() const;

    bool IsGameAvailable(GameType gameType) const { return FindGameData(gameType) != nullptr; }
    std::vector<GameType> GetAvailableGameTypes() const;
    std::optional<GameType> GetCurrentGameType() const { return currentActiveGameType; }
    SceneObject* GetCurrentGameInstance() const { return currentGameInstance; }
    SceneObject* GetGameInstanceOfType(GameType gameType) const;
    BadmintonGame* GetCurrentBadmintonGame() const;

    // These do nothing outside a badminton match.
    void UpdateBadmintonGameStatus(std::string status);
    void UpdateBadmintonButtonState(bool canUse, std::string label, Color color);
    void UpdateBadmintonPlayerScore(int score);
    void UpdateBadmintonAIScore(int score);
    void UpdateBadmintonPlayerRoundWins(int wins);
    void UpdateBadmintonAIRoundWins(int wins);
    void ClearBadmintonScores();
    void ClearBadmintonOnlyScores();

    void OnBadmintonLeftButtonPressed();
    void OnBadmintonLeftButtonReleased();
    void OnBadmintonRightButtonPressed();
    void OnBadmintonRightButtonReleased();
    void OnBadmintonHitOrServeButton();
    void OnBadmintonJumpButton();

    Event<GameType, GameResult> OnGameCompleted;

private:
    using Marks = std::vector<Ref<SceneObject>>;
    using Handler = void (MiniGameManager::*)();

    // MiniGameManager.cpp
    const GameData* FindGameData(GameType gameType) const;
    SceneObject* FindTemplate(GameType gameType) const;
    SceneObject* CreateInstance(GameType gameType, Vec2 spawnOffset) const;
    void OnMiniGameEnded(const GameComponent* ended, GameType gameType, GameResult result, EndCallback onGameEnd);
    void DiscardCurrentGame();

    // BadmintonHud.cpp
    bool IsBadmintonRunning() const { return currentActiveGameType && IsBadminton(*currentActiveGameType); }
    void SetUpBadmintonHud();
    void CleanUpBadmintonHud();
    void BindHoldButton(Button* button, Handler pressed, Handler released);
    void BindTapButton(Button* button, Handler tapped, const char* logLine);
    void PassToMatch(void (BadmintonGame::*handle)(), const char* logLine) const;
    static void UpdateScoreDisplay(SceneObject* container, Marks& marks, int target, SceneObject* prefab);

    std::vector<GameData> gameDataList;
    BadmintonUIData badmintonUI;
    Ref<SceneObject> gameInstanceParent;

    std::vector<GameData> gameDataDict;  // One row of each kind, in the order of registration.
    std::optional<GameType> currentActiveGameType;
    Ref<GameComponent> currentGameComponent;
    Ref<SceneObject> currentGameInstance;
    Marks playerScoreObjects;
    Marks aiScoreObjects;
    Marks playerRoundWinObjects;
    Marks aiRoundWinObjects;
};

}  // namespace afterhours
