#pragma once

#include "game/progress/GameSessionEndingType.h"
#include "game/settings/GameModeSettings.h"
#include "playtest/Playtest.h"
#include "playtest/bots/NightGoal.h"

namespace afterhours {

// Plays whole runs of 《熄灯之后》: the stories, the shop, the search day and the night.
class RunBot {
public:
    // Enough for the bots, and four times as quick to play as the usual rate.
    static constexpr int FramesPerSecond = 15;

    RunBot(Playtest& player, NightGoal goal) : player(player), goal(goal) {}

    // From a first launch to the main menu.
    void Choose(GameMode mode, GameDifficulty difficulty);
    // From the main menu, or the end screen of the last run, to the end screen.
    GameSessionEndingType PlayRun();
    // For what takes luck: plays run after run, and fails if none of many has brought it.
    void PlayUntil(const std::function<bool()>& isDone);
    void PlayUntil(GameSessionEndingType ending);

private:
    void PlayStep();

    Playtest& player;
    NightGoal goal;
};

}  // namespace afterhours
