// What SaveSystem does over all its slots: counting, clearing, repairing and reporting.
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/novel/SaveSystem.h"

namespace afterhours {

// HasSave adds 0 or 1. Counting starts after the auto-save, so 10 slots give at most 9.
int SaveSystem::GetUsedManualSaveSlotCount() const {
    int used = 0;
    for (int slot = AutoSaveSlot + 1; slot < maxSaveSlots; ++slot) used += HasSave(slot);
    return used;
}

// Takes the lowest gap: with slots 1, 2 and 4 used, the answer is 3.
int SaveSystem::GetNextAvailableManualSlot() const {
    for (int slot = AutoSaveSlot + 1; slot < maxSaveSlots; ++slot) {
        if (!HasSave(slot)) return slot;
    }
    return -1;
}

// Has an entry for every slot, the auto-save included, whether used or not.
std::map<int, bool> SaveSystem::GetAllSaveSlotStatus() const {
    std::map<int, bool> status;
    for (int slot = 0; slot < maxSaveSlots; ++slot) status[slot] = HasSave(slot);
    return status;
}

std::string SaveSystem::GetSaveSummary(int slot) const {
    const auto data = GetSaveData(slot);
    // Covers a bad index, an empty slot and a text that can't be parsed alike.
    if (!data) return "无存档数据";
    return Format("{0} - {1}\n时间: {2}\n变量数: {3}\n图表状态: {4}", LabelOf(slot), data->GetGraphName(),
                  data->saveTime, data->boolVariables.size(), data->HasValidGraph() ? "有效" : "需修复");
}

void SaveSystem::ClearFrom(int firstSlot) const {
    for (int slot = firstSlot; slot < maxSaveSlots; ++slot) Preferences::Delete(KeyOf(slot));
    // One save after the loop writes all the deletions together.
    Preferences::Save();
}

void SaveSystem::ClearAllSaves() const {
    ClearFrom(AutoSaveSlot);
    if (enableDebugLogs) Log::Info("<color=orange>[SaveSystem]</color> 已清空所有存档");
}

void SaveSystem::ClearAllManualSaves() const {
    ClearFrom(AutoSaveSlot + 1);
    if (enableDebugLogs) Log::Info("<color=orange>[SaveSystem]</color> 已清空所有手动存档");
}

// GetSaveData has already repaired its copy, so storing that copy is the whole repair. True means
// the slot was written back, even if nothing in it had to change.
bool SaveSystem::RepairSaveData(int slot) const {
    const auto data = GetSaveData(slot);
    if (!data || !data->HasValidGraph() || !Store(slot, *data)) return false;
    if (enableDebugLogs) Log::Info("<color=green>[SaveSystem]</color> 已修复并保存槽位 {0} 的图表引用", slot);
    return true;
}

void SaveSystem::RepairAllSaveData() const {
    int repaired = 0;
    for (int slot = 0; slot < maxSaveSlots; ++slot) repaired += RepairSaveData(slot);
    Log::Info("<color=green>[SaveSystem]</color> 已修复 {0} 个存档", repaired);
}

void SaveSystem::DebugPrintAllSaveStatus() const {
    Log::Info("════════ 所有存档状态 ════════");
    for (int slot = 0; slot < maxSaveSlots; ++slot) {
        if (const auto data = GetSaveData(slot)) {
            Log::Info("槽位 {0} ({1}): ? {2} - {3}", slot, LabelOf(slot), data->GetGraphName(), data->saveTime);
        } else if (!HasSave(slot)) {
            Log::Info("槽位 {0}: 空", slot);
        }
    }
    // The total leaves out the auto-save: with 10 slots and 3 manual saves this reads 6/9.
    Log::Info("可用手动槽位: {0}/{1}", GetAvailableSaveSlotCount(), maxSaveSlots - 1);
    Log::Info("════════════════════════════");
}

}  // namespace afterhours
