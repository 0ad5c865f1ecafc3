/*
 * Keeps the running and paused flags of a mini-game and calls the subclass's hooks after each
 * change, so a hook sees the new state.
 */
#include "game/badminton/GameComponent.h"

#include "engine/core/Fields.h"

namespace afterhours {

void GameComponent::Describe(Fields& fields) {
    fields("autoStartOnAwake", autoStartOnAwake);
}

void GameComponent::OnCreated() {
    if (autoStartOnAwake) StartGame();
}

void GameComponent::StartGame() {
    if (isGameRunning) return Log::Warning("游戏已经在运行中");
    isGameRunning = true;
    isGamePaused = false;
    OnGameStart();
}

void GameComponent::PauseGame() {
    if (!isGameRunning) return;
    isGamePaused = true;
    OnGamePause();
}

void GameComponent::ResumeGame() {
    if (!isGameRunning) return;
    isGamePaused = false;
    OnGameResume();
}

void GameComponent::EndGame(GameResult result) {
    if (!isGameRunning) return;
    // Cleared before the event, so a handler that calls back into this method stops at the guard
    // above.
    isGameRunning = isGamePaused = false;
    OnGameEnd.Raise(result);
}

}  // namespace afterhours
