// Set-up for the monkey: the places that it starts from, of which the seed picks one.

#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "game/devtools/console/GameConsoleAPI.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDatabase.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/novel/UIManager.h"
#include "game/run/GameFlowManager.h"
#include "playtest/Playtest.h"

namespace afterhours {
namespace {

void StartRun(Playtest& player, GameMode mode) {
    GameFlowManager::SaveModeAndDifficultyToPrefs(mode, static_cast<GameDifficulty>(Random::Range(0, 3)));
    player.Run("include common/start-normal.play");
}

void FillBag() {
    InventoryManager& bag = *InventoryManager::Instance;
    const ItemDatabase& database = *ItemDatabase::Instance();
    for (const auto& kind : database.ItemPrefabs()) {
        if (!bag.IsFull() && Random::Value() < 0.8f) bag.AddItem(database.Instantiate(kind->assetId, 1));
    }
    bag.AddMoney(200);
}

void CrowdedNight(Playtest& player, int turn) {
    StartRun(player, GameMode::UltraFast);
    NightGameManager& night = *NightGameManager::Instance;
    while (night.CurrentTurn() < turn) {
        player.Run("see not @TurnChange");
        night.NextTurn();
        player.Run("see @TurnChange");
    }
    FillBag();
    // Nobody may be in the room and at the door at once.
    TurnEventManager::Instance->RestoreFromSave({.isDoorReady = true});
    for (const InteractableStudent* student : night.GetAllRegisteredStudents()) {
        if (student->IsActive() || Random::Value() < 0.5f) continue;
        if (!GameConsoleAPI::Execute(student->itemName + " 进房").success) continue;
        player.Run(Format("console \"{0} 设置好感度 {1}\"", student->itemName, Random::Range(30, 101)));
    }
}

void Search(Playtest& player) {
    StartRun(player, GameMode::Fast);
    player.Run("wait 1\nstep 自由活动\nsee scene SearchGameScene");
    FillBag();
}

void Match(Playtest& player) {
    Preferences::SetInt(UIManager::BADMINTON_SEEN_KEY, 1);
    Preferences::SetInt(UIManager::HARD_BADMINTON_FULL_WIN_KEY, 1);
    player.Run("include common/novel-menu.play\ntap @QuickMatch");
}

const Bot::Play Starts[] = {
    [](Playtest&) {},
    [](Playtest& player) { StartRun(player, GameMode::Normal); },
    [](Playtest& player) { StartRun(player, GameMode::Fast); },
    Search,
    [](Playtest& player) { StartRun(player, GameMode::UltraFast); },
    [](Playtest& player) { CrowdedNight(player, 1); },
    [](Playtest& player) { CrowdedNight(player, 9); },
    [](Playtest& player) { CrowdedNight(player, 20); },
    [](Playtest& player) { player.Run("include common/novel-menu.play"); },
    Match,
};

const Bot Starter("monkey-start",
                  [](Playtest& player) { Starts[player.Options().seed.value_or(0) % std::size(Starts)](player); });

}  // namespace
}  // namespace afterhours
