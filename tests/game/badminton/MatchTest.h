/*
 * Puts a playtest into a scene that holds the mini-game host and music, starts a match there and
 * records its outcome for the tests. Both records fill through callbacks of the match, so an empty
 * one means that nobody was told of an end.
 */
#pragma once

#include "game/badminton/MiniGameManager.h"
#include "game/badminton/match/BadmintonGame.h"
#include "playtest/bots/BadmintonBot.h"
#include "support/GameTest.h"
#include "support/StandInScenes.h"

namespace afterhours {

// Leaves the game in a scene that holds the mini-game host and no story.
inline void EnterSportsHall(Playtest& player) {
    // Must be in place before the load below asks for the scene.
    Service<AssetLibrary>().Override("scenes/SportsHall.yaml", R"(
        - {name: Badminton, template: badminton/host}
        - {name: Music, components: {MusicManager: {}}})");
    player.Run("see @EnterDLC\nwait 2");
    Scenes::Load("SportsHall", LoadMode::Single);
    player.Run("see scene SportsHall");
}

class MatchTest : public GameTest {
protected:
    void SetUp() override {
        EnterSportsHall(player);
        Start(GameType::Badminton);
    }

    void Start(GameType type) {
        ASSERT_TRUE(Host().ActivateGame(type, {}, [this](GameResult result) { results.push_back(result); }));
        IMiniGame& game = Match();
        // Subscribed after the activation, since the match exists only from then on.
        game.OnGameComplete().Subscribe(&Match(), [this](bool won) { wins.push_back(won); });
        player.Step(2);
    }

    static MiniGameManager& Host() { return *MiniGameManager::Instance; }
    static BadmintonGame& Match() { return *Ref(BadmintonBot::Match()); }

    std::vector<GameResult> results;
    std::vector<bool> wins;  // As an IMiniGame tells them.
};

}  // namespace afterhours
