// Short cuts through a match, for developers.
#include <algorithm>

#include "game/badminton/match/BadmintonGame.h"
#include "game/badminton/players/PlayerController.h"
#include "game/novel/UIManager.h"

namespace afterhours {
namespace {

std::string Spell(const ForceModifier& modifier) {
    return Format("(xMult={0}, yMult={1}, xOff={2}, yOff={3})", modifier.xMultiplier, modifier.yMultiplier,
                  modifier.xOffset, modifier.yOffset);
}

}  // namespace

// The score is a reference to one of the match's own counters, so raising it to winScore lets the
// usual check end the round.
void BadmintonGame::DebugWinRound(int& score) {
    if (!IsGameRunning() || isEnding) return;
    score = winScore;
    CheckRoundEnd();
}

// Makes the last round the current one with the given wins, then leaves the verdict to the usual
// check. The counts must be in place before the marks and the check read them.
void BadmintonGame::DebugEndMatch(int playerWins, int aiWins) {
    if (!IsGameRunning() || isEnding) return;
    currentRound = totalRounds;
    playerRoundWins = playerWins;
    aiRoundWins = aiWins;
    ShowMarks();
    CheckMatchEnd();
}

void BadmintonGame::DebugMinorVictory() {
    // Three rounds give 2 to 1. The minimum of 1 keeps the player ahead when there is just one
    // round.
    const int wins = std::max(totalRounds - 1, 1);
    DebugEndMatch(wins, totalRounds - wins);
}

void BadmintonGame::DebugLoseMatch() {
    // The opponent gets at least 2 wins, so the player's single win loses at any number of rounds.
    DebugEndMatch(1, std::max(totalRounds - 1, 2));
}

void BadmintonGame::DebugTestThreeWinsEffect() {
    // Plays the effect alone; the score and the round wins stay untouched.
    if (UIManager::Instance) StartRoutine(UIManager::Instance->ShowThreeWinsEffect());
}

void BadmintonGame::DebugToggleAIState() {
    currentAIState == PlayerState::Normal ? MakeOpponentSerious() : CalmOpponent();
    Log::Info("[BadmintonGame-Debug] AI状态已切换到：{0}", currentAIState);
}

void BadmintonGame::DebugShowAIConfig() const {
    Log::Info("[BadmintonGame-Debug] AI当前状态：{0}", ai->CurrentState());
    Log::Info("  - 移动速度：{0}", ai->CurrentMoveSpeed());
    Log::Info("  - 普通挥拍力量 {0}", Spell(ai->CurrentNormalSwingForceModifier()));
    Log::Info("  - 扣杀挥拍力量 {0}", Spell(ai->CurrentSmashSwingForceModifier()));
    Log::Info("  - 扣杀概率：{0:P0}", ai->CurrentSmashProbability());
}

}  // namespace afterhours
