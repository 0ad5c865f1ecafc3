#include "game/badminton/looks/Umpire.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "game/badminton/court/GroundDetector.h"
#include "game/badminton/match/BadmintonGame.h"

namespace afterhours {

void Umpire::Describe(Fields& fields) {
    fields("match", match)("playerFloor", playerFloor)("aiFloor", aiFloor);
    fields("playerServes", playerServes)("aiServes", aiServes)("playerScores", playerScores)("aiScores", aiScores);
    fields("playerScoresSound", playerScoresSound)("aiScoresSound", aiScoresSound);
}

void Umpire::OnLateUpdate() {
    const SceneObject* current = CurrentCall();
    if (current == playerScores && !current->IsActiveSelf()) PlaySound(playerScoresSound);
    if (current == aiScores && !current->IsActiveSelf()) PlaySound(aiScoresSound);
    for (SceneObject* call : {playerServes, aiServes, playerScores, aiScores}) call->SetActive(call == current);
}

SceneObject* Umpire::CurrentCall() const {
    if (!match->CanAcceptPlayerInput()) return nullptr;
    if (match->CurrentState() == GameState::Serving) return match->IsPlayerToServe() ? playerServes : aiServes;
    if (aiFloor->IsBallInContact()) return playerScores;
    return playerFloor->IsBallInContact() ? aiScores.Get() : nullptr;
}

}  // namespace afterhours
