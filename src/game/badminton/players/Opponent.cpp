// How the computer plays.
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/badminton/match/BadmintonGame.h"
#include "game/badminton/players/PlayerController.h"
#include "game/badminton/players/Racket.h"

namespace afterhours {

void PlayerController::Think() {
    if (!gameManager || !ballTransform) return;
    if (MayServe() && !delayedServe) delayedServe = StartRoutine(ServeAfterDelay());
    if (gameManager->CurrentState() != GameState::Playing || smash) return;
    if (DrawSmashChance()) return RestartRoutine(smash, Smash());

    FollowBall(followDeadZone);
    if (!IsReadyToHit(aiSwingDistance)) return;
    const ForceModifier modifier = CurrentNormalSwingForceModifier();
    Log::Info("[PlayerController-AI] {0} AI普通挥拍 - 状态: {1}, Y偏移: {2}", playerName, currentState,
              modifier.yOffset);
    racket->Swing(ballTransform->Position(), modifier);
}

void PlayerController::Run(float direction) {
    if (!IsHuman() && body) body->velocity.x = direction * currentConfig.moveSpeed;
}

void PlayerController::FollowBall(float deadZone) {
    const float gap = OffsetToBall().x;
    if (std::abs(gap) <= deadZone) return StopMoving();
    gap > 0 ? MoveRight() : MoveLeft();
}

bool PlayerController::IsReadyToHit(float reach) const {
    constexpr float Lowest = -1;
    constexpr float Highest = 2;
    const Vec2 offset = OffsetToBall();
    return CanSwing() && offset.y > Lowest && offset.y < Highest && offset.Length() < reach;
}

Routine PlayerController::ServeAfterDelay() {
    Log::Info("[PlayerController-AI] {0} 准备延迟发球，延迟时间: {1}s", playerName, aiServeDelay);
    Log::Info("[PlayerController-AI] {0} 开始等待发球延迟...", playerName);
    co_await Seconds(aiServeDelay);
    if (!MayServe()) co_return Log::Info("[PlayerController-AI] {0} 发球状态已失效，取消发球", playerName);
    Log::Info("[PlayerController-AI] {0} 延迟发球完成，执行发球", playerName);
    gameManager->OnPlayerServe(*this);
}

bool PlayerController::DrawSmashChance() const {
    const Vec2 offset = OffsetToBall();
    const bool isOverhead =
        offset.y >= aiSmashMinHeight && offset.y <= aiSmashMaxHeight && std::abs(offset.x) <= aiSmashHorizontalRange;
    if (!isOverhead || !CanSwing() || !IsGrounded()) return false;
    const float drawn = Random::Value();
    if (drawn > CurrentSmashProbability()) return false;
    Log::Info("[PlayerController-AI] {0} 发现扣杀机会! 状态: {1}, 概率: {2:P0}, 随机值: {3:F2}", playerName,
              currentState, CurrentSmashProbability(), drawn);
    return true;
}

Routine PlayerController::Smash() {
    Log::Info("[PlayerController-AI] {0} 开始准备扣杀 (状态: {1})", playerName, currentState);
    if (!DrawSmashChance()) co_return Log::Info("[PlayerController-AI] {0} 扣杀条件不再满足，取消扣杀", playerName);
    body->AddImpulse({0, jumpForce});
    Log::Info("[PlayerController-AI] {0} 跳跃扣杀", playerName);
    co_await Seconds(aiJumpDelay);
    if (!CanSwing()) co_return;
    const ForceModifier modifier = CurrentSmashSwingForceModifier();
    Log::Info("[PlayerController-AI] {0} 执行扣杀挥拍 - 状态: {1}, Y偏移: {2}", playerName, currentState,
              modifier.yOffset);
    racket->Swing(ballTransform->Position(), modifier);
}

}  // namespace afterhours
