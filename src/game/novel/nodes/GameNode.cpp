/*
 * Starts a mini-game through MiniGameManager and suspends the story until OnGameEnd sets the
 * completion flag. Results from the game and from ForceStopGame both arrive there.
 */
#include "game/novel/nodes/GameNode.h"

#include "engine/core/Log.h"
#include "game/badminton/MiniGameManager.h"
#include "game/novel/UIManager.h"

namespace afterhours {

Color GameNode::GetNodeColor() const {
    if (isGameRunning) return {1, 0.6f, 0.2f};
    return isNodeCompleted ? Color{0.6f, 1, 0.6f} : Color{1, 0.8f, 0.6f};
}

Routine GameNode::ExecuteNode() {
    // Cleared before each start, or a second visit to the node would find the flag still set and
    // not wait.
    isNodeCompleted = false;
    isGameRunning = StartGame();
    // A game that can't start completes the node at once, so the story isn't stuck.
    if (!isGameRunning) co_return OnNodeComplete();
    Log::Info("游戏节点 {0} 通过MiniGameManager激活游戏：{1}", nodeName, gameType);
    // OnGameEnd has already called OnNodeComplete by the time this resumes, so it isn't called
    // again here.
    co_await Until([this] { return isNodeCompleted; });
    Log::Info("游戏节点 {0} 执行完成", nodeName);
}

bool GameNode::StartGame() {
    MiniGameManager* host = MiniGameManager::Instance;
    if (!host || (useUIManagerCanvas && !UIManager::Instance)) {
        Log::Error("游戏节点 {0} 找不到{1}实例！", nodeName, host ? "UIManager" : "MiniGameManager");
        return false;
    }
    if (useUIManagerCanvas) UIManager::Instance->ShowBadmintonGameCanvas();
    if (host->ActivateGame(gameType, spawnOffset, WhileAlive([this](GameResult result) { OnGameEnd(result); })))
        return true;
    Log::Error("游戏节点 {0} 激活游戏失败：{1}", nodeName, gameType);
    // Or the next line would wait unseen behind the empty court.
    LeaveGameCanvas();
    return false;
}

void GameNode::OnGameEnd(GameResult result) {
    // After ForceStopGame the game still runs and may report its own result later; this keeps the
    // node from completing twice.
    if (isNodeCompleted) return Log::Warning("游戏节点 {0} 已经完成，忽略重复的游戏结束回调", nodeName);
    Log::Info("游戏 {0} 结束，结果：{1}", gameType, result);
    isGameRunning = false;
    if (!keepCanvasVisibleOnEnd) LeaveGameCanvas();
    isNodeCompleted = true;
    OnNodeComplete();
}

void GameNode::LeaveGameCanvas() const {
    if (!useUIManagerCanvas || !UIManager::Instance) return;
    Log::Info("[UIManager] 返回到游戏画布");
    UIManager::Instance->ShowGameCanvas();
}

void GameNode::ForceStopGame() {
    if (!isGameRunning) return;
    Log::Warning("强制停止游戏节点 {0}", nodeName);
    OnGameEnd(GameResult::Quit);
}

}  // namespace afterhours
