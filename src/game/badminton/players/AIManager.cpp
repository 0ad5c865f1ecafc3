#include "game/badminton/players/AIManager.h"

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "game/badminton/match/BadmintonGame.h"
#include "game/badminton/players/PlayerController.h"
#include "game/badminton/players/Racket.h"

namespace afterhours {

void AIManager::Describe(Fields& fields) {
    fields("serveDelay", serveDelay)("swingDistance", swingDistance)("followDeadZone", followDeadZone);
}

void AIManager::Initialize(PlayerController& opponent, BadmintonGame& match) {
    aiPlayer = &opponent;
    gameManager = &match;
    Log::Info("[SimpleAI] AI初始化完成");
}

void AIManager::UpdateAI() {
    if (MayServe() && !pendingServe) pendingServe = CallAfter(serveDelay, [this] { PerformServe(); });
    if (aiPlayer && gameManager && gameManager->CurrentState() == GameState::Playing) Play();
}

bool AIManager::MayServe() const {
    return aiPlayer && gameManager && aiPlayer->IsServing() && gameManager->CurrentState() == GameState::Serving;
}

void AIManager::PerformServe() {
    if (!MayServe()) return;
    aiPlayer->Serve();
    Log::Info("[SimpleAI] AI发球");
}

void AIManager::Play() {
    aiPlayer->FollowBall(followDeadZone);
    if (!aiPlayer->IsReadyToHit(swingDistance)) return;
    aiPlayer->PlayerRacket()->Swing(aiPlayer->BallTransform()->Position());
    const Vec2 offset = aiPlayer->OffsetToBall();
    Log::Info("[SimpleAI] AI挥拍，距离: {0:F1}, Y差: {1:F1}", offset.Length(), offset.y);
}

void AIManager::ResetAI() {
    pendingServe.Stop();
    if (aiPlayer) aiPlayer->StopMoving();
    Log::Info("[SimpleAI] AI重置");
}

}  // namespace afterhours
