/*
 * Handles the moment a game scene reports that it is set up: pending items are restored, starting
 * money and items are handed out, and the search step is auto-saved. Every game scene of a run may
 * report, so the grants are guarded by flags in the run's memory and happen once per run. Those
 * flags last from scene to scene and are reset with the run.
 */
#include <algorithm>

#include "game/devtools/console/EmbeddedGameConsoleUI.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDatabase.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {

void GameFlowManager::NotifyGameSceneReady() {
    // First, so that the grants add to what a loaded save holds.
    if (NewSaveSystem* saves = NewSaveSystem::Instance) saves->ForceRestorePendingInventoryNow();
    GrantDefaultStartingMoney();
    if (activeMode == GameMode::UltraFast) GrantUltraFastStartingItems();
    // Set after the grants and before the auto-save, so the save is asked for when the inventory
    // has its starting contents and the scene counts as ready.
    activity.gameSceneReadyForAutoSave = true;
    if (EmbeddedGameConsoleUI::Instance) EmbeddedGameConsoleUI::Instance->RefreshConsoleButton(PlayerNickname());
    if (IsSearchStepOnScreen()) PerformAutoSave();
}

// The scene that follows the search reports ready in the middle of the swap, while the search is still the base scene.
bool GameFlowManager::IsSearchStepOnScreen() const {
    const GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    const FlowStep* step = StepAt(index);
    if (!scenes || !step || step->gameSceneName != scenes->SearchGameSceneName()) return false;
    return scenes->CurrentBaseScene() == step->gameSceneName;
}

// Skipped steps don't count as the first game scene. With dialogues at 0 and 1 and the first
// unskipped game scene at 2, index 1 gives false, and 2 or 5 gives true. A run without such a
// scene never reaches the point.
bool GameFlowManager::HasReachedInitialGrantPoint(int stepIndex) const {
    const auto firstGameScene = std::ranges::find_if(
        steps, [this](const FlowStep& step) { return step.type == StepType::GameScene && !ShouldSkipStep(step); });
    return firstGameScene != steps.end() && stepIndex >= firstGameScene - steps.begin();
}

float GameFlowManager::GetStartingMoneyByDifficulty() const {
    switch (activeDifficulty) {
        case GameDifficulty::RationalSlave: return rationalSlaveStartingMoney;
        case GameDifficulty::Hard: return hardStartingMoney;
        default: return normalStartingMoney;
    }
}

void GameFlowManager::GrantDefaultStartingMoney() {
    InventoryManager* inventory = InventoryManager::Instance;
    // exchange returns the old flag and sets it in one go. It is evaluated only if there is an
    // inventory, so a missing one leaves the grant open for the next scene. An amount of 0 still
    // uses the grant up.
    if (!inventory || std::exchange(run.startingMoneyGranted, true)) return;
    const float amount = GetStartingMoneyByDifficulty();
    if (amount <= 0) return;
    inventory->AddMoney(amount);
    Log::Info("<color=cyan>[GameFlow]</color> 发放初始金钱：{0:0.##}，难度={1}", amount, activeDifficulty);
}

void GameFlowManager::GrantUltraFastStartingItems() {
    InventoryManager* inventory = InventoryManager::Instance;
    const ItemDatabase* database = ItemDatabase::Instance();
    // Here too the flag is set only once both helpers exist. It is set before the loop, so entries
    // that fail are not tried again.
    if (!inventory || !database || std::exchange(run.ultraFastItemsGranted, true)) return;
    int added = 0;
    for (const StartingItemEntry& entry : ultraFastStartingItems) {
        ItemBase* item = entry.quantity > 0 ? database->Instantiate(entry.assetId, entry.quantity, inventory) : nullptr;
        // Counts entries, not pieces: quantities 5, 0 and 2 give at most 2, because the entry with
        // 0 is passed over.
        if (item && inventory->AddItem(item)) ++added;
    }
    if (added > 0) Log::Info("<color=cyan>[GameFlow]</color> 极速模式发放 {0} 项初始物品", added);
}

}  // namespace afterhours
