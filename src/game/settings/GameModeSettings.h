#pragma once

#include <string>

namespace afterhours {

// Which steps of a run are played: all, only the game scenes, or only the night.
enum class GameMode { Normal, Fast, UltraFast };
enum class GameDifficulty { Normal, Hard, RationalSlave };

// The mode and difficulty that the whole application goes by. Whoever changes them decides whether to store them.
namespace GameModeSettings {

GameMode Current();
void SetCurrent(GameMode mode);
GameDifficulty CurrentDifficulty();
void SetCurrentDifficulty(GameDifficulty difficulty);

std::string GetDisplayName(GameMode mode);
std::string GetDifficultyDisplayName(GameDifficulty difficulty);
std::string GetCombinedDisplayName(GameMode mode, GameDifficulty difficulty);

}  // namespace GameModeSettings

}  // namespace afterhours
