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
#include "game/threats/sweeper/InteractableSkarrow.h"
#include "playtest/Playtest.h"

namespace afterhours {
namespace {

void StartRun(Playtest& player, GameMode mode) {
    // The mode and a random difficulty are stored before the script starts the run.
    GameFlowManager::SaveModeAndDifficultyToPrefs(mode, static_cast<GameDifficulty>(Random::Range(0, 3)));
    player.Run("include common/start-normal.play");
}

void FillBag() {
    InventoryManager& bag = *InventoryManager::Instance;
    const ItemDatabase& database = *ItemDatabase::Instance();
    // A copy, so that shuffling and cutting leave the database's own list alone. Cutting after the
    // shuffle gives a random choice with one of each kind.
    auto kinds = database.ItemPrefabs();
    Random::Shuffle(kinds);
    // The upper bound is the number of free slots: with 30 slots and 6 items it is 24.
    kinds.resize(Random::Range(10, bag.MaxItemSlots() - bag.ItemCount()));
    for (const auto& kind : kinds) bag.AddItem(database.Instantiate(kind->assetId, 1));
    bag.AddMoney(200);
}

void CrowdedNight(Playtest& player, int turn) {
    StartRun(player, GameMode::UltraFast);
    NightGameManager& night = *NightGameManager::Instance;
    while (night.CurrentTurn() < turn) {
        // Each turn's notice must be gone before the next turn is asked for; otherwise the check
        // after NextTurn could be met by the old notice.
        player.Run("see not @TurnChange");
        night.NextTurn();
        player.Run("see @TurnChange");
    }
    FillBag();
    for (const InteractableStudent* student : night.GetAllRegisteredStudents()) {
        // Students already in the room are passed over, and about half of the others stay out.
        if (student->IsActive() || Random::Value() < 0.5f) continue;
        // The affection is set just for those whom the command has let in.
        if (!GameConsoleAPI::Execute(student->itemName + " 进房").success) continue;
        player.Run(Format("console \"{0} 设置好感度 {1}\"", student->itemName, Random::Range(30, 101)));
    }
}

// The sweeper's last knock is near, and any of the endings may come of it.
void LastTurn(Playtest& player) {
    constexpr int Turns = 25;
    CrowdedNight(player, Turns);
    for (const std::string name : {"墨枝", "楚侯", "岚舟"}) GameConsoleAPI::Execute(name + " 进房");
    // Or the raid that is overdue by now would empty the room first.
    player.Run("see not @TurnChange\nclear-door");
    // Comes after clear-door, so that the sweeper is put at a door already cleared.
    TurnEventManager::Instance->DebugInjectCharacterToCurrentTurn(NightGameManager::Instance->Sweeper());
    // The cases build on each other: 0 adds nothing, 1 puts four of the drink in the bag, and the
    // last also applies three to one student.
    const int ending = Random::Range(0, 3);
    if (ending == 0) return;
    GameConsoleAPI::Execute("大冰红茶 增加数量 4");
    if (ending == 1) return;
    InteractableStudent* drellan = NightGameManager::Instance->FindRegisteredStudentByName("岚舟");
    for (const auto& kind : ItemDatabase::Instance()->ItemPrefabs()) {
        // The name is part of the loop condition, so the body runs three times for the drink and
        // not at all for other kinds.
        for (int cup = 0; kind->itemName == "大冰红茶" && cup < 3; ++cup) drellan->OnItemApplied(*kind);
    }
}

void Search(Playtest& player) {
    StartRun(player, GameMode::Fast);
    player.Run("wait 1\nstep 自由活动\nsee scene SearchGameScene");
    // The bag is filled once the search scene is there, not while the run is still on its way to
    // it.
    FillBag();
}

void Match(Playtest& player) {
    // Both preferences are set before the script opens the menu and taps the quick match.
    Preferences::SetInt(UIManager::BADMINTON_SEEN_KEY, 1);
    Preferences::SetInt(UIManager::HARD_BADMINTON_FULL_WIN_KEY, 1);
    player.Run("include common/novel-menu.play\ntap @QuickMatch");
}

// The seed picks by position: with ten entries, seed 14 gives entry 4, LastTurn. Adding or moving
// an entry changes where existing seeds start.
const Bot::Play Starts[] = {
    [](Playtest&) {},
    [](Playtest& player) { StartRun(player, GameMode::Normal); },
    [](Playtest& player) { StartRun(player, GameMode::Fast); },
    Search,
    LastTurn,
    [](Playtest& player) { CrowdedNight(player, 1); },
    [](Playtest& player) { CrowdedNight(player, 9); },
    [](Playtest& player) { CrowdedNight(player, 18); },
    [](Playtest& player) { player.Run("include common/novel-menu.play"); },
    Match,
};

// Without a seed the first entry is taken, which leaves the game where it is.
const Bot Starter("monkey-start",
                  [](Playtest& player) { Starts[player.Options().seed.value_or(0) % std::size(Starts)](player); });

}  // namespace
}  // namespace afterhours
