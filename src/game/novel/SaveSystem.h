#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/Files.h"
#include "engine/scene/Component.h"
#include "game/novel/SaveData.h"

namespace afterhours {

class BoolVariableManager;

// The visual novel's save slots, each a JSON text in the preference store. Slot 0 is the auto-save. A load restores
// the flags and plays the saved chapter from its start.
class SaveSystem final : public Component, public Singleton<SaveSystem> {
public:
    static constexpr int AutoSaveSlot = 0;

    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }

    // Succeeds once it is on the disk. The player's own saves and deletes, those of the save screen, are theirs to hear
    // of when they fail (Files::Asker); the chapter's auto-save is the game's.
    FileResult SaveGame(int slot, Files::Asker asker = Files::Asker::Game) const;
    void LoadGame(int slot) const;
    // Refuses the auto-save.
    FileResult DeleteSave(int slot, Files::Asker asker = Files::Asker::Game) const;
    void ResetAllBoolVariables() const;

    int MaxSaveSlots() const { return maxSaveSlots; }
    bool IsValidSlotIndex(int slot) const { return slot >= 0 && slot < maxSaveSlots; }
    bool HasSave(int slot) const { return GetSaveDataSize(slot) > 0; }
    bool HasAutoSave() const { return HasSave(AutoSaveSlot); }
    std::optional<SaveData> GetSaveData(int slot) const;
    size_t GetSaveDataSize(int slot) const;

    // SaveSlotUpkeep.cpp
    int GetUsedManualSaveSlotCount() const;
    int GetAvailableSaveSlotCount() const { return maxSaveSlots - 1 - GetUsedManualSaveSlotCount(); }
    // -1 if all are used.
    int GetNextAvailableManualSlot() const;
    std::map<int, bool> GetAllSaveSlotStatus() const;
    std::string GetSaveSummary(int slot) const;
    void ClearAllSaves() const;
    void ClearAllManualSaves() const;
    bool RepairSaveData(int slot) const;
    void RepairAllSaveData() const;
    void DebugPrintAllSaveStatus() const;

    bool enableDebugLogs = true;

private:
    static std::string KeyOf(int slot);
    static std::string LabelOf(int slot);
    static FileResult Store(int slot, const SaveData& data, Files::Asker asker = Files::Asker::Game);
    bool CheckSlot(int slot) const;
    SaveData Capture() const;
    void Restore(const SaveData& data) const;
    void ClearFrom(int firstSlot) const;

    Ref<BoolVariableManager> boolVariableManager;
    int maxSaveSlots = 10;
};

}  // namespace afterhours
