#include "game/badminton/players/Racket.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "game/badminton/court/BallController.h"
#include "game/badminton/players/BadmintonTick.h"

namespace afterhours {
namespace {

constexpr float FullTurn = 360;
constexpr float ReturnShare = 0.3f;  // Of the swing's duration.

}  // namespace

void Racket::Describe(Fields& fields) {
    fields("initialAngle", initialAngle)("swingDuration", swingDuration)("swingCurve", swingCurve);
    fields("clockwiseSwingAngle", clockwiseSwingAngle)("counterClockwiseSwingAngle", counterClockwiseSwingAngle);
    fields("clockwiseStartAngle", clockwiseStartAngle)("clockwiseEndAngle", clockwiseEndAngle);
    fields("racketTrigger", racketTrigger)("baseHitForce", baseHitForce)("maxHitForce", maxHitForce);
    fields("hitSounds", hitSounds)("enableHitSounds", enableHitSounds)("baseHitVolume", baseHitVolume);
    fields("volumeForceMultiplier", volumeForceMultiplier)("minHitVolume", minHitVolume)("maxHitVolume", maxHitVolume);
}

void Racket::OnCreated() {
    SetAngle(initialAngle);
    if (!racketTrigger) racketTrigger = Get<Collider>();
    if (!racketTrigger) return Log::Error("[Racket-Setup] 未找到触发器碰撞体！请设置 racketTrigger");
    racketTrigger->isTrigger = true;
    Log::Info("[Racket-Setup] 触发器设置完成: {0}", racketTrigger->ObjectName());
}

void Racket::Initialize(bool ownerFacesRight) {
    facingRight = ownerFacesRight;
    SetAngle(initialAngle);
}

void Racket::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(BallTag)) return;
    ballInTrigger = &other;
    Log::Info("[Racket-Trigger] 球进入触发器: {0}", other.ObjectName());
}

void Racket::OnTriggerExit(Collider& other) {
    if (ballInTrigger != &other) return;
    ballInTrigger = nullptr;
    Log::Info("[Racket-Trigger] 球离开触发器: {0}", other.ObjectName());
}

void Racket::Swing(Vec2 ballPosition, ForceModifier modifier) {
    if (!CanSwing()) return;
    flourish.Stop();
    const bool isClockwise = IsAngleInClockwiseZone(GetBallAngle(ballPosition));
    swing = StartRoutine(
        SwingRoutine(isClockwise ? SwingDirection::Clockwise : SwingDirection::CounterClockwise, modifier));
}

Routine Racket::SwingRoutine(SwingDirection direction, ForceModifier modifier) {
    const float target = TargetAngle(direction);
    Log::Info("[Racket-Swing] 开始挥拍 - 方向: {0}, 起始角度: {1}°, 目标角度: {2}°, 持续时间: {3}s", direction,
              initialAngle, target, swingDuration);
    Log::Info("[Racket-Swing] 力量修正: xMult={0}, yMult={1}, xOff={2}, yOff={3}", modifier.xMultiplier,
              modifier.yMultiplier, modifier.xOffset, modifier.yOffset);
    bool hasHitBall = false;
    float progress = 0;
    for (float elapsed = 0; progress < 1; elapsed += Time::Delta()) {
        // A tick ahead and not a frame: the length of a frame must not aim the shot.
        progress = (elapsed + BadmintonTick::Length) / swingDuration;
        hasHitBall = hasHitBall || TryHit(direction, progress, modifier);
        SetAngle(Lerp(initialAngle, target, GetSwingCurveValue(progress)));
        co_await NextFrame();
    }
    Log::Info("[Racket-Swing] 挥拍动作完成 - 是否击中球: {0}, 最终进度: {1:F2}", hasHitBall, progress);
    co_await ReturnToRest(target);
    Log::Info("[Racket-Swing] 挥拍序列结束 - 球拍已重置，可以进行下次挥拍");
}

Routine Racket::ReturnToRest(float fromAngle) {
    const float duration = swingDuration * ReturnShare;
    Log::Info("[Racket-Reset] 开始重置球拍 - 重置时间: {0}s", duration);
    co_await Animate(duration, [=, this](float t) { SetAngle(LerpAngle(fromAngle, initialAngle, t)); });
    SetAngle(initialAngle);
    Log::Info("[Racket-Reset] 球拍重置完成 - 当前角度: {0}°", initialAngle);
}

void Racket::Flourish() {
    if (CanSwing()) RestartRoutine(flourish, FlourishRoutine());
}

Routine Racket::FlourishRoutine() {
    const float target = TargetAngle(facingRight ? SwingDirection::CounterClockwise : SwingDirection::Clockwise);
    // Quick out and slow back, for the shuttle has left already.
    co_await Animate(swingDuration,
                     [=, this](float t) { SetAngle(Lerp(initialAngle, target, std::sin(Pi * std::sqrt(t)))); });
}

float Racket::TargetAngle(SwingDirection direction) const {
    return initialAngle + (direction == SwingDirection::Clockwise ? clockwiseSwingAngle : -counterClockwiseSwingAngle);
}

void Racket::SetAngle(float degrees) {
    GetTransform().SetWorldRotation(GetTransform().WorldScale().x < 0 ? -degrees : degrees);
}

void Racket::SetSwingDuration(float seconds) {
    swingDuration = seconds;
    Log::Info("[Racket] 挥拍时间设置为: {0}s", seconds);
}

std::optional<Vec2> Racket::HasBallNearby() const {
    if (!ballInTrigger) return std::nullopt;
    return ballInTrigger->GetTransform().Position();
}

float Racket::GetBallAngle(Vec2 position) const {
    return Repeat((position - GetTransform().Position()).Degrees(), FullTurn);
}

bool Racket::IsAngleInRange(float angle, float start, float end) {
    return Repeat(angle - start, FullTurn) <= Repeat(end - start, FullTurn);
}

bool Racket::IsAngleInClockwiseZone(float angle) const {
    return IsAngleInRange(angle, clockwiseStartAngle, clockwiseEndAngle) == facingRight;
}

}  // namespace afterhours
