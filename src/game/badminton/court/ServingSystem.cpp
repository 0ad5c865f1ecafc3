/*
 * Takes the shuttle through one serve. Initialize supplies the shuttle, and without it the two
 * serve calls return at once. SetupServe picks the serve point by the server's facing, turns the
 * boundaries on and attaches the shuttle; PerformServe turns them off, launches the shuttle and
 * clears the serve point.
 */
#include "game/badminton/court/ServingSystem.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/badminton/court/BallController.h"
#include "game/badminton/players/PlayerController.h"

namespace afterhours {
namespace {

void SetBoundaryActive(SceneObject* boundary, int number, bool active) {
    // A missing boundary only brings a warning, so the other one is still switched and the serve
    // goes on.
    if (!boundary) return Log::Warning("[ServingSystem] 发球限制碰撞体{0}未设置！", number);
    boundary->SetActive(active);
    Log::Info("[ServingSystem] 发球限制碰撞体{0}: {1}", number, active ? "激活" : "取消激活");
}

}  // namespace

void ServingSystem::Describe(Fields& fields) {
    fields("servePower", servePower)("serveAngleRange", serveAngleRange)("serveSound", serveSound);
    fields("playerServePosition", playerServePosition)("aiServePosition", aiServePosition);
    fields("serveBoundaryCollider1", serveBoundaryCollider1)("serveBoundaryCollider2", serveBoundaryCollider2);
}

void ServingSystem::Initialize(BallController& ball) {
    ballController = &ball;
    Log::Info("[ServingSystem] 发球系统初始化完成");
}

void ServingSystem::SetupServe(const PlayerController& server) {
    if (!ballController) return;
    currentServePosition = server.FacingRight() ? playerServePosition : aiServePosition;
    if (!currentServePosition) return Log::Warning("[ServingSystem] 发球位置未设置！");
    // Comes after the check of the serve point, so a missing point leaves the boundaries as they
    // were.
    SetServeBoundariesActive(true);
    ballController->SetHolder(*currentServePosition);
    Log::Info("[ServingSystem] 发球准备完成 - 位置: {0}, 限制碰撞体已激活", currentServePosition->Position());
}

void ServingSystem::PerformServe(const PlayerController& server) {
    if (!ballController || !IsServingActive()) return;
    SetServeBoundariesActive(false);
    const Vec2 direction = CalculateServeDirection(server.FacingRight());
    // The direction has a length of 1, so servePower alone sets the strength of the impulse.
    ballController->Serve(direction, servePower);
    PlaySound(serveSound);
    Log::Info("[ServingSystem] 发球执行 - 方向: {0}, 力量: {1}, 限制碰撞体已取消激活", direction, servePower);
    EndServe();
}

Vec2 ServingSystem::CalculateServeDirection(bool facingRight) const {
    const float angle = Random::Range(serveAngleRange.x, serveAngleRange.y);
    // Mirrors the angle for a server facing left: 30 degrees becomes 150, which turns the
    // horizontal part from 0.87 to -0.87 and keeps the vertical part.
    const Vec2 direction = Vec2{1, 0}.Rotated(facingRight ? angle : 180 - angle);
    Log::Info("[ServingSystem] 发球方向计算 - 面向右侧: {0}, 角度: {1}°, 最终方向: {2}", facingRight, angle, direction);
    return direction;
}

void ServingSystem::SetServeBoundariesActive(bool active) {
    SetBoundaryActive(serveBoundaryCollider1, 1, active);
    SetBoundaryActive(serveBoundaryCollider2, 2, active);
}

void ServingSystem::EndServe() {
    currentServePosition = nullptr;
    Log::Info("[ServingSystem] 发球结束");
}

// Does not touch the shuttle: one that is held stays with its holder until BallController is told
// otherwise.
void ServingSystem::ResetServingSystem() {
    SetServeBoundariesActive(false);
    EndServe();
    Log::Info("[ServingSystem] 发球系统已重置");
}

}  // namespace afterhours
