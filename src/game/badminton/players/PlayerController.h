#pragma once

#include <string>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "game/badminton/players/BadmintonTick.h"
#include "game/badminton/players/PlayerStateConfig.h"

namespace afterhours {

class BadmintonGame;
class Racket;
class Rigidbody;

enum class PlayerType { Human, AI };

// One of the two on the court: the human, who is moved by buttons and keys, or the opponent, who follows the shuttle,
// swings when it is near and sometimes jumps to smash.
class PlayerController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

    void Initialize(BadmintonGame& match, Transform& ball);
    void ResetPosition(Vec2 position);
    // The human lets go of both directions; the opponent stands still.
    void Halt();
    void StartServing();
    void StopServing();
    void Serve();

    // The human's; the opponent ignores them.
    void StartMoveLeft() { Hold(isMovingLeft, true, "开始向左移动"); }
    void StopMoveLeft() { Hold(isMovingLeft, false, "停止向左移动"); }
    void StartMoveRight() { Hold(isMovingRight, true, "开始向右移动"); }
    void StopMoveRight() { Hold(isMovingRight, false, "停止向右移动"); }
    void Jump();
    void Swing();

    // The opponent's; the human ignores them.
    void MoveLeft() { Run(-1); }
    void MoveRight() { Run(1); }
    void StopMoving() { Run(0); }
    void FollowBall(float deadZone);
    bool IsReadyToHit(float reach) const;

    void SwitchState(PlayerState state);
    PlayerStateConfig GetStateConfig(PlayerState state) const;
    void SetStateConfig(PlayerState state, const PlayerStateConfig& config);
    void SetMoveSpeed(float speed);

    bool CanSwing() const;
    bool IsGrounded() const;
    PlayerType Type() const { return playerType; }
    bool FacingRight() const { return facingRight; }
    const std::string& PlayerName() const { return playerName; }
    Racket* PlayerRacket() const { return racket; }
    bool IsServing() const { return isServing; }
    Transform* BallTransform() const { return ballTransform; }
    // From the player's feet.
    Vec2 OffsetToBall() const;
    PlayerState CurrentState() const { return currentState; }
    float CurrentMoveSpeed() const { return currentConfig.moveSpeed; }
    ForceModifier CurrentNormalSwingForceModifier() const { return currentConfig.normalSwingForceModifier; }
    ForceModifier CurrentSmashSwingForceModifier() const { return currentConfig.smashSwingForceModifier; }
    float CurrentSmashProbability() const { return currentConfig.smashProbability; }

private:
    bool IsHuman() const { return playerType == PlayerType::Human; }
    float Forward() const { return facingRight ? 1 : -1; }
    void ApplyConfig();
    void Hold(bool& direction, bool held, const char* logLine);
    void ApplyHeldDirections();

    // Opponent.cpp
    void Think();
    void Run(float direction);
    bool MayServe() const;
    Routine ServeAfterDelay();
    bool DrawSmashChance() const;
    Routine Smash();

    PlayerType playerType = PlayerType::Human;
    bool facingRight = true;
    std::string playerName = "Player";
    PlayerState currentState = PlayerState::Normal;
    PlayerStateConfig normalConfig = PlayerStateConfig::CreateNormalDefault();
    PlayerStateConfig seriousConfig = PlayerStateConfig::CreateSeriousDefault();
    float jumpForce = 8;
    float groundCheckDistance = 0.1f;
    LayerMask groundLayer = LayerMask::Of(0);
    float acceleration = 20;
    float deceleration = 20;
    bool useSmoothMovement = true;
    float aiSwingDistance = 1.5f;
    float aiServeDelay = 0.2f;
    float followDeadZone = 0.5f;
    float aiSmashMinHeight = 1.5f;
    float aiSmashMaxHeight = 3;
    float aiSmashHorizontalRange = 2;
    float aiJumpDelay = 0.1f;
    Ref<Racket> racket;

    Ref<Rigidbody> body;
    Ref<BadmintonGame> gameManager;
    Ref<Transform> ballTransform;
    PlayerStateConfig currentConfig;
    bool isServing = false;
    bool isMovingLeft = false;
    bool isMovingRight = false;
    BadmintonTick tick;
    RoutineHandle delayedServe;
    RoutineHandle smash;
};

}  // namespace afterhours
