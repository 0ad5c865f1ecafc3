#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/badminton/GameType.h"

namespace afterhours {

// What every mini-game is to its host: it starts, may pause, and reports its end at most once for each start.
class GameComponent : public Component {
public:
    void Describe(Fields& fields) override;
    // An override does its own set-up first.
    void OnCreated() override;

    virtual void ClearEventSubscribers() { OnGameEnd.Clear(); }
    virtual void StartGame();
    virtual void PauseGame();
    virtual void ResumeGame();
    virtual void EndGame(GameResult result);
    virtual void QuitGame() { EndGame(GameResult::Quit); }

    bool IsGameRunning() const { return isGameRunning; }
    bool IsGamePaused() const { return isGamePaused; }

    Event<GameResult> OnGameEnd;

protected:
    virtual void OnGameStart() = 0;
    virtual void OnGamePause() {}
    virtual void OnGameResume() {}

    bool isGamePaused = false;

private:
    bool autoStartOnAwake = false;
    bool isGameRunning = false;
};

}  // namespace afterhours
