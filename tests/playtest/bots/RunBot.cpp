/*
 * Plays whole runs by looking at which scene is loaded and handing over to the player for it.
 * PlayRun starts a run and repeats PlayStep until the end screen, and PlayUntil repeats runs until
 * the wanted result comes. The helper bots are made anew for each step, so between steps only the
 * player and the goal are kept.
 */
#include "playtest/bots/RunBot.h"

#include "engine/scene/Scene.h"
#include "game/progress/GameStatsTracker.h"
#include "playtest/bots/NightBot.h"
#include "playtest/bots/SearchBot.h"

namespace afterhours {
namespace {

using Ending = GameSessionEndingType;

constexpr int MostRuns = 40;
constexpr float LongestStories = 3600;

Ending LastEnding() {
    return GameStatsTracker::Instance->Data().endingType;
}

Bot::Play PlayingUntil(Ending ending, NightGoal goal) {
    // Copies the ending and the goal, because the bot is played long after this function has
    // returned.
    return [=](Playtest& player) { RunBot(player, goal).PlayUntil(ending); };
}

const Bot EndingBots[] = {
    {"true-ending", PlayingUntil(Ending::TrueEnding, NightGoal::TrueEnding)},
    {"fake-ending", PlayingUntil(Ending::FakeEnding, NightGoal::LastOut)},
    {"failed-ending", PlayingUntil(Ending::Failed, NightGoal::Solitude)},
    {"side-ending", PlayingUntil(Ending::DrellanEnding, NightGoal::SideEnding)},
};

}  // namespace

void RunBot::Choose(GameMode mode, GameDifficulty difficulty) {
    player.Run("include common/menu.play\ntap @OpenModePanel");
    player.Run(Format("tap @{0}Mode\ntap @{1}Difficulty\ntap @CloseModePanel", mode, difficulty));
}

Ending RunBot::PlayRun() {
    // Only after an earlier run is there an end screen to leave; the first run starts from the
    // menu.
    if (Scenes::Find("GameEndScene")) player.Tap(Target::Named("ToMainMenu"));
    player.Run("include common/start.play");
    // The wait calls this again and again, so each check also plays a step.
    const auto playOn = [this] {
        PlayStep();
        return Scenes::Find("GameEndScene") != nullptr;
    };
    player.Await("the end screen", playOn, LongestStories);
    return LastEnding();
}

void RunBot::PlayStep() {
    // The order matters: nothing is done during loading, and a dialogue is talked through before
    // the scene it belongs to is played.
    if (Scenes::Find("LoadingScene")) return;
    if (Scenes::Find("DialogueScene")) {
        moves::TalkOn(player, {{"和墨枝一起住"}});
        return;
    }
    if (Scenes::Find("SearchGameScene")) return SearchBot(player).PlayDay();
    // Plays the whole night in this one step.
    if (!moves::IsNightOver()) return NightBot(player, goal).Play();
    // No scene that it knows is up, so it leaves the matter to the next step.
    if (!Scenes::Find("SnackShopScene")) return;
    Provisions(player, goal).GoShopping();
    // The shop must be gone before the next step, which would otherwise go shopping again.
    player.Run("see not scene SnackShopScene");
}

void RunBot::PlayUntil(const std::function<bool()>& isDone) {
    for (int run = 0; run < MostRuns; ++run) {
        PlayRun();
        // Asked only after a run, so at least one is played even if the condition already holds.
        if (isDone()) return;
    }
    throw PlaytestFailure(Format("{0} runs have not brought it", MostRuns));
}

void RunBot::PlayUntil(Ending ending) {
    PlayUntil([ending] { return LastEnding() == ending; });
}

}  // namespace afterhours
