/*
 * Works out once per frame which call should be visible, then shows that one and hides the rest.
 * It polls the match and both floors, and remembers just the round wins last seen and the latest
 * round's call with its end time. Round wins are followed before the call is chosen, so a new one
 * shows in the same frame.
 */
#include "game/badminton/looks/Umpire.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/badminton/court/GroundDetector.h"
#include "game/badminton/match/BadmintonGame.h"

namespace afterhours {

void Umpire::Describe(Fields& fields) {
    fields("match", match)("playerFloor", playerFloor)("aiFloor", aiFloor);
    fields("playerServes", playerServes)("aiServes", aiServes)("playerScores", playerScores)("aiScores", aiScores);
    fields("playerTakesRound", playerTakesRound)("aiTakesRound", aiTakesRound)("roundCallDuration", roundCallDuration);
    fields("playerScoresSound", playerScoresSound)("aiScoresSound", aiScoresSound);
}

void Umpire::OnLateUpdate() {
    FollowRounds();
    const SceneObject* current = CurrentCall();
    // A chosen call that is still inactive is only now appearing, so its sound plays once per
    // showing. This has to be tested before the loop below activates it.
    if (current == playerScores && !current->IsActiveSelf()) PlaySound(playerScoresSound);
    if (current == aiScores && !current->IsActiveSelf()) PlaySound(aiScoresSound);
    for (SceneObject* call : {playerServes, aiServes, playerScores, aiScores, playerTakesRound, aiTakesRound}) {
        call->SetActive(call == current);
    }
}

void Umpire::FollowRounds() {
    // A round's last point never shows on the board, for the next round clears it at once.
    const auto follow = [this](int& seen, int now, SceneObject* call) {
        if (now > seen) {
            roundCall = call;
            roundCallEnd = Time::Now() + roundCallDuration;
        }
        // Stored even when the count falls, so that after a reset to 0 the next round won is
        // noticed again.
        seen = now;
    };
    follow(playerRoundsSeen, match->PlayerRoundWins(), playerTakesRound);
    follow(aiRoundsSeen, match->AIRoundWins(), aiTakesRound);
}

SceneObject* Umpire::CurrentCall() const {
    if (!match->CanAcceptPlayerInput()) return nullptr;
    SceneObject* const round = Time::Now() < roundCallEnd ? roundCall.Get() : nullptr;
    if (match->CurrentState() == GameState::Serving) {
        if (round) return round;
        return match->IsPlayerToServe() ? playerServes : aiServes;
    }
    // A shuttle on the AI's floor is the player's point, and the reverse below. During a rally
    // both outrank a round call that is still running.
    if (aiFloor->IsBallInContact()) return playerScores;
    if (playerFloor->IsBallInContact()) return aiScores;
    return round;
}

}  // namespace afterhours
