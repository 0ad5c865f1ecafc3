/*
 * Keeps the chosen mode and difficulty in one shared record and turns them into display text.
 * Setters only overwrite the record, and getters read it on each call, so a change shows at once.
 */
#include "game/settings/GameModeSettings.h"

#include "engine/core/Service.h"

namespace afterhours {
namespace {

// Private to these accessors; until something is set, both values are Normal.
struct Choice {
    GameMode mode = GameMode::Normal;
    GameDifficulty difficulty = GameDifficulty::Normal;
};

}  // namespace

GameMode GameModeSettings::Current() {
    return Service<Choice>().mode;
}

void GameModeSettings::SetCurrent(GameMode mode) {
    Service<Choice>().mode = mode;
}

GameDifficulty GameModeSettings::CurrentDifficulty() {
    return Service<Choice>().difficulty;
}

void GameModeSettings::SetCurrentDifficulty(GameDifficulty difficulty) {
    Service<Choice>().difficulty = difficulty;
}

std::string GameModeSettings::GetDisplayName(GameMode mode) {
    switch (mode) {
        case GameMode::UltraFast: return "极速";
        case GameMode::Fast: return "快速";
        // Also catches values outside the enum.
        default: return "正常";
    }
}

std::string GameModeSettings::GetDifficultyDisplayName(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::RationalSlave: return "理性奴隶";
        case GameDifficulty::Hard: return "困难";
        default: return "普通";
    }
}

std::string GameModeSettings::GetCombinedDisplayName(GameMode mode, GameDifficulty difficulty) {
    // Fast with Hard gives "快速 / 困难".
    return GetDisplayName(mode) + " / " + GetDifficultyDisplayName(difficulty);
}

}  // namespace afterhours
