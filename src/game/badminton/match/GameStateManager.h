/*
 * Names the states of a match and answers questions about them without holding a state itself. The
 * two constexpr checks can also be used at compile time.
 */
#pragma once

#include <string_view>

namespace afterhours {

enum class GameState { Preparing, Serving, Playing, Paused, RoundEnd, GameOver };

// The rules of a match's state.
namespace GameStateManager {

bool IsValidTransition(GameState from, GameState to);
std::string_view GetStateDescription(GameState state);

constexpr bool CanPlayerAct(GameState state) {
    return state == GameState::Serving || state == GameState::Playing;
}

constexpr bool CanPause(GameState state) {
    return state != GameState::Paused && state != GameState::GameOver;
}

}  // namespace GameStateManager
}  // namespace afterhours
