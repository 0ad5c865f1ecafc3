#include "game/badminton/players/PlayerController.h"

#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/badminton/match/BadmintonGame.h"
#include "game/badminton/players/Racket.h"

namespace afterhours {

void PlayerController::Describe(Fields& fields) {
    fields("playerType", playerType)("facingRight", facingRight)("playerName", playerName)("racket", racket);
    fields("currentState", currentState)("normalConfig", normalConfig)("seriousConfig", seriousConfig);
    fields("jumpForce", jumpForce)("groundCheckDistance", groundCheckDistance)("groundLayer", groundLayer);
    fields("acceleration", acceleration)("deceleration", deceleration)("useSmoothMovement", useSmoothMovement);
    fields("aiSwingDistance", aiSwingDistance)("aiServeDelay", aiServeDelay)("followDeadZone", followDeadZone);
    fields("aiSmashMinHeight", aiSmashMinHeight)("aiSmashMaxHeight", aiSmashMaxHeight);
    fields("aiSmashHorizontalRange", aiSmashHorizontalRange)("aiJumpDelay", aiJumpDelay);
}

void PlayerController::OnCreated() {
    body = &Owner().GetOrAdd<Rigidbody>();
    body->freezeRotation = true;
    Owner().tag = "Player";
    ApplyConfig();
}

void PlayerController::Initialize(BadmintonGame& match, Transform& ball) {
    gameManager = &match;
    ballTransform = &ball;
    GetTransform().scale.x = Forward();
    if (racket) racket->Initialize(facingRight);
    Log::Info("[PlayerController] {0}({1}) 初始化完成，当前状态: {2}", playerName, playerType, currentState);
}

void PlayerController::OnUpdate() {
    if (IsHuman()) return ApplyHeldDirections();
    for (int due = tick.TakeDue(); due > 0; --due) Think();
}

void PlayerController::ResetPosition(Vec2 position) {
    body->Teleport(position);
    body->velocity = {};
    delayedServe.Stop();
    smash.Stop();
    Halt();
    Log::Info("[PlayerController] {0} 位置重置到: {1}", playerName, position);
}

void PlayerController::Halt() {
    isMovingLeft = isMovingRight = false;
    StopMoving();
}

void PlayerController::Hold(bool& direction, bool held, const char* logLine) {
    if (!IsHuman()) return;
    direction = held;
    Log::Info("[PlayerController] {0} {1}", playerName, logLine);
}

void PlayerController::ApplyHeldDirections() {
    const float target = static_cast<float>(isMovingRight - isMovingLeft) * currentConfig.moveSpeed;
    const float rate = target != 0 ? acceleration : deceleration;
    body->velocity.x = useSmoothMovement ? Lerp(body->velocity.x, target, rate * Time::Delta()) : target;
}

bool PlayerController::IsGrounded() const {
    constexpr float FloorHeight = -2.9f;
    if (groundLayer.IsEmpty()) return body->Position().y <= FloorHeight;
    return Physics::Raycast(body->Position(), {0, -1}, groundCheckDistance, groundLayer).has_value();
}

void PlayerController::Jump() {
    if (!IsHuman() || !IsGrounded()) return;
    body->AddImpulse({0, jumpForce});
    Log::Info("[PlayerController] {0} 跳跃", playerName);
}

bool PlayerController::CanSwing() const {
    return racket && racket->CanSwing();
}

Vec2 PlayerController::OffsetToBall() const {
    return ballTransform ? ballTransform->Position() - GetTransform().Position() : Vec2{Forward(), 0};
}

void PlayerController::Swing() {
    if (!IsHuman() || !racket) return;
    if (!CanSwing()) return Log::Info("[PlayerController] {0} 无法挥拍（球拍忙碌中）", playerName);
    const ForceModifier modifier = CurrentNormalSwingForceModifier();
    Log::Info("[PlayerController] {0} 手动挥拍 - 状态: {1}, Y偏移: {2}", playerName, currentState, modifier.yOffset);
    racket->Swing(GetTransform().Position() + OffsetToBall(), modifier);
}

bool PlayerController::MayServe() const {
    return isServing && gameManager && gameManager->CurrentState() == GameState::Serving;
}

void PlayerController::Serve() {
    if (!MayServe()) {
        return Log::Warning("[PlayerController] {0} 无法发球 - 发球状态: {1}, 游戏状态: {2}", playerName, isServing,
                            gameManager ? EnumName(gameManager->CurrentState()) : "");
    }
    Log::Info(IsHuman() ? "[PlayerController] {0} 手动发球" : "[PlayerController] AI {0} 立即发球（外部调用）",
              playerName);
    gameManager->OnPlayerServe(*this);
}

void PlayerController::StartServing() {
    isServing = true;
    delayedServe.Stop();
    Log::Info("[PlayerController] {0} 开始发球状态", playerName);
}

void PlayerController::StopServing() {
    isServing = false;
    delayedServe.Stop();
    Log::Info("[PlayerController] {0} 结束发球状态", playerName);
}

void PlayerController::ApplyConfig() {
    currentConfig = GetStateConfig(currentState);
    Log::Info("[PlayerController] {0} 应用 {1} 状态配置:\n{2}", playerName, currentState, currentConfig.Summary());
}

void PlayerController::SwitchState(PlayerState state) {
    if (state == currentState) return Log::Info("[PlayerController] {0} 已处于 {1} 状态", playerName, state);
    currentState = state;
    ApplyConfig();
    Log::Info("[PlayerController] {0} 切换到 {1} 状态", playerName, state);
}

PlayerStateConfig PlayerController::GetStateConfig(PlayerState state) const {
    return state == PlayerState::Normal ? normalConfig : seriousConfig;
}

void PlayerController::SetStateConfig(PlayerState state, const PlayerStateConfig& config) {
    (state == PlayerState::Normal ? normalConfig : seriousConfig) = config;
    if (state == currentState) ApplyConfig();
    Log::Info("[PlayerController] {0} 的 {1} 状态配置已更新", playerName, state);
}

void PlayerController::SetMoveSpeed(float speed) {
    currentConfig.moveSpeed = speed;
    Log::Info("[PlayerController] {0} 移动速度设置为: {1}", playerName, speed);
}

}  // namespace afterhours
