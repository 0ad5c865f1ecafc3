#pragma once

#include "game/novel/graph/BaseNode.h"

namespace afterhours {

enum class GameResult;
enum class GameType;

// Plays a mini-game and then goes to its first child, whatever the result: the game tells that through flags.
class GameNode final : public BaseNode {
public:
    Routine ExecuteNode() override;
    void Interrupt() override { isGameRunning = false; }
    Color GetNodeColor() const override;

    bool IsGameRunning() const { return isGameRunning; }
    bool IsNodeCompleted() const { return isNodeCompleted; }
    // Goes on without the game, which is not stopped.
    void ForceStopGame();

    GameType gameType{};
    Vec2 spawnOffset;
    bool useUIManagerCanvas = true;
    bool keepCanvasVisibleOnEnd = false;

private:
    std::string DefaultName() const override { return "游戏节点"; }
    void SetDefaultAutoProgress() override { autoProgress = true; }
    bool StartGame();
    void OnGameEnd(GameResult result);
    void LeaveGameCanvas() const;

    bool isGameRunning = false;
    bool isNodeCompleted = false;
};

}  // namespace afterhours
