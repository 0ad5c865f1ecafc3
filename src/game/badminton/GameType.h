#pragma once

namespace afterhours {

// The kinds of mini-game. Only the two badminton kinds have a game.
enum class GameType { Badminton, HardBadMinton, Basketball, Soccer, Tennis };

enum class GameResult { PlayerWin, PlayerLose, Draw, Quit };

constexpr bool IsBadminton(GameType type) {
    return type == GameType::Badminton || type == GameType::HardBadMinton;
}

}  // namespace afterhours
