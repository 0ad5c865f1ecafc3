/*
 * Copies the bag and the money into a save, and puts them back once the loaded scene is ready for
 * them. After a load the inventory waits in pendingInventory while a routine checks frame by
 * frame; ForceRestorePendingInventoryNow does the work at once instead. Both end in
 * RestorePendingInventory, which keeps the waiting data if the inventory or the item database is
 * missing, and otherwise takes it out and refills the bag.
 */
#include <algorithm>

#include "game/items/InventoryManager.h"
#include "game/items/ItemDatabase.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewSaveSystem.h"
#include "game/shell/GlobalSceneManager.h"

// How NewSaveSystem saves the bag, and refills it after a load.
namespace afterhours {
namespace {

constexpr int FramesBetweenWarnings = 600;

// What comes back from a save has been counted before.
ScopeGuard SuppressStatistics() {
    const Ref<GameStatsTracker> tracker = GameStatsTracker::Instance;
    // The earlier setting is remembered, so that a restore within an already suppressed stretch
    // does not switch reporting back on.
    const bool wasSuppressed = tracker && tracker->SuppressReporting();
    if (tracker) tracker->SetSuppressReporting(true);
    // Captures copies, since the guard runs this after the function has returned.
    return ScopeGuard([=] {
        if (tracker) tracker->SetSuppressReporting(wasSuppressed);
    });
}

}  // namespace

InventorySaveData NewSaveSystem::SaveInventory() const {
    InventorySaveData saved;
    const InventoryManager* inventory = InventoryManager::Instance;
    if (!inventory) {
        if (enableDebugLogs) Log::Warning("[SaveSystem] InventoryManager 不存在，跳过背包保存");
        // The save then holds an empty bag rather than failing as a whole.
        return saved;
    }
    saved.moneyInCents = inventory->MoneyInCents();
    for (const ItemBase* item : inventory->Stacks()) {
        // The rarity is stored as the enum's number, so renumbering ItemRarity would change what
        // existing saves mean.
        saved.items.push_back(
            {item->assetId, item->quantity, static_cast<int>(item->rarity), item->CaptureSaveState()});
        Debug("[SaveSystem] 背包存储: {0} ({1}) x{2} (稀有度:{3})", item->assetId, item->itemName, item->quantity,
              item->rarity);
    }
    Debug("<color=green>[SaveSystem]</color> 背包保存完成：{0} 种物品，金币 {1:0.##}", saved.items.size(),
          inventory->Money());
    return saved;
}

void NewSaveSystem::QueueDeferredInventoryRestore(const GameSaveData& save) {
    pendingInventory = save.inventory;
    // The wait starts over for the new target scene, as the line above has replaced what an
    // earlier load left waiting.
    RestartRoutine(deferredInventoryRestore, DeferredInventoryRestoreRoutine(save.context));
}

// Waits without a time limit until the right scene is there, the managers exist and no transition
// is running. Giving up would lose the bag, so a long wait just gets logged.
Routine NewSaveSystem::DeferredInventoryRestoreRoutine(SaveContext target) {
    for (int frames = 1;; ++frames) {
        co_await NextFrame();
        // No scene is a snack shop's context, in which no save is made: such a file loads as if it had none.
        const bool contextReady = target == SaveContext::SnackShop || DetermineCurrentContext() == target;
        const bool inventoryReady = InventoryManager::Instance && ResolveItemDatabase();
        const bool sceneStable = !GlobalSceneManager::Instance || !GlobalSceneManager::Instance->IsTransitioning();
        // The restore stands last in the condition, so it runs only when the other three hold; if
        // it fails, the loop tries again in a later frame.
        if (contextReady && inventoryReady && sceneStable && RestorePendingInventory()) break;
        // Warns at frames 600, 1200 and so on, not in each frame of the wait.
        if (frames % FramesBetweenWarnings != 0) continue;
        Log::Warning(
            "[SaveSystem] 等待背包恢复超时，但将继续保留挂起状态。 contextReady={0}, inventoryReady={1}, "
            "sceneStable={2}",
            contextReady, inventoryReady, sceneStable);
    }
    Debug("<color=cyan>[SaveSystem]</color> 已在场景稳定后恢复背包，上下文: {0}", target);
}

void NewSaveSystem::ForceRestorePendingInventoryNow() {
    // Stopped first, because RestorePendingInventory dereferences pendingInventory and a routine
    // still running would find it empty afterwards.
    deferredInventoryRestore.Stop();
    if (!pendingInventory) return;
    if (!RestorePendingInventory()) return Log::Warning("[SaveSystem] 强制恢复失败，挂起数据将保留。");
    Debug("<color=cyan>[SaveSystem]</color> 手动强制执行了挂起的背包恢复。");
}

// The shared database goes first; the one referenced by this component is the fallback.
ItemDatabase* NewSaveSystem::ResolveItemDatabase() const {
    ItemDatabase* shipped = ItemDatabase::Instance();
    return shipped ? shipped : itemDatabase.Get();
}

// The caller must make sure that pendingInventory holds something. False means that nothing was
// touched and the data is still waiting.
bool NewSaveSystem::RestorePendingInventory() {
    const bool hasInventory = InventoryManager::Instance != nullptr;
    const ItemDatabase* database = ResolveItemDatabase();
    if (!hasInventory || !database) {
        Log::Warning(
            "[SaveSystem] InventoryManager 或 ItemDatabase 不存在，背包恢复暂未执行 (InventoryManager={0}, "
            "ItemDatabase={1})",
            hasInventory, database != nullptr);
        return false;
    }
    RestoreInventory(*std::exchange(pendingInventory, std::nullopt), *database);
    return true;
}

void NewSaveSystem::RestoreInventory(const InventorySaveData& saved, const ItemDatabase& database) const {
    const ScopeGuard suppressed = SuppressStatistics();
    InventoryManager& inventory = *InventoryManager::Instance;
    // The saved stacks replace what the bag holds; without this they would be added to it.
    inventory.ClearAll();
    inventory.SetMoneyByCents(saved.ResolveSavedMoneyInCents());
    // The counting predicate does the actual restoring, once per entry, and a failed entry does
    // not stop the others. Five entries with one unknown assetId log 4 restored and 1 failed.
    const auto restored =
        std::ranges::count_if(saved.items, [&](auto& entry) { return RestoreStack(entry, database); });
    Debug("<color=cyan>[SaveSystem]</color> 背包恢复完成：成功 {0}，失败 {1}，金币 {2:0.##}", restored,
          std::ssize(saved.items) - restored, inventory.Money());
}

bool NewSaveSystem::RestoreStack(const InventoryItemEntry& entry, const ItemDatabase& database) const {
    ItemBase* item = database.Instantiate(entry.assetId, entry.quantity);
    if (!item) {
        Log::Warning("[SaveSystem] 背包恢复失败：无法找到 assetId={0} 的预制件", entry.assetId);
        return false;
    }
    // The inventory may merge the stack into another and destroy it.
    const Ref<ItemBase> stack = item;
    const std::string name = item->itemName;
    // A number that fits no rarity leaves the one the item was created with. Name and rarity are
    // copied for the log lines below, where the item itself may be gone.
    const ItemRarity rarity = item->rarity = EnumFromInt(entry.rarity, item->rarity);
    // The item's own words for a state it cannot read come with the failure.
    RestorePart(name, {}, entry.customState, [&] { item->RestoreSaveState(entry.customState); },
                {LogLevel::Warning, {}});
    // The saved state has to be on the item before this call, since a merge may end its life.
    if (!InventoryManager::Instance->AddItemInternal(item, false, true)) {
        Log::Warning("[SaveSystem] 背包恢复失败：无法加入 {0}", name);
        // A stack that the bag refused would otherwise stay behind in the scene.
        Destroy(stack);
        return false;
    }
    Debug("[SaveSystem] 背包恢复: {0} ({1}) x{2} (稀有度:{3})", entry.assetId, name, entry.quantity, rarity);
    return true;
}

}  // namespace afterhours
