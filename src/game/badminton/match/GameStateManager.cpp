/*
 * Tells whether one match state may follow another and gives each state its display text. Both are
 * plain lookups that change nothing, so acting on the answer is up to the caller.
 */
#include "game/badminton/match/GameStateManager.h"

namespace afterhours::GameStateManager {

using enum GameState;

// Staying in the same state counts as invalid, whichever state it is.
bool IsValidTransition(GameState from, GameState to) {
    switch (from) {
        case Preparing: return to == Serving || to == Paused;
        case Serving: return to == Playing || to == Paused;
        case Playing: return to == Paused || to == RoundEnd || to == GameOver;
        case Paused: return to == Preparing || to == Serving || to == Playing || to == RoundEnd;
        case RoundEnd: return to == Serving || to == GameOver;
        case GameOver: return to == Preparing;
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return false;
}

std::string_view GetStateDescription(GameState state) {
    switch (state) {
        case Preparing: return "准备中";
        case Serving: return "发球阶段";
        case Playing: return "比赛进行中";
        case Paused: return "游戏暂停";
        case RoundEnd: return "回合结束";
        case GameOver: return "游戏结束";
    }
    return "未知状态";
}

}  // namespace afterhours::GameStateManager
