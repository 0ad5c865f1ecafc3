#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Component.h"
#include "game/progress/GameSaveData.h"

namespace afterhours {

class BoolVariableManager;
class ItemDatabase;

// Writes a run of the second game into a slot file and brings it back. A load restores at once what the lasting
// managers hold, and keeps the rest pending: the night and the search game take their parts when their scenes start,
// and the bag is refilled once the saved scene stands.
class NewSaveSystem final : public Component, public Singleton<NewSaveSystem> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    int MaxSaveSlots() const { return maxSaveSlots; }
    bool IsValidSlot(int slot) const { return slot >= 0 && slot < maxSaveSlots; }
    static std::string SaveFolderPath();
    static std::string GetSaveFilePath(int slot);
    bool HasSave(int slot) const;
    // None for an empty slot and, with an error, for a damaged one.
    std::optional<GameSaveData> GetSaveData(int slot) const;
    std::string GetSaveSummary(int slot) const;
    // The runs that a slot holds a save of, in its file or in the good copy that stands in for it. The files are read
    // as they are: one that is damaged is neither repaired nor told of here.
    std::set<std::string> RunsWithASave() const;
    // The first empty slot, else the oldest auto-save, else -1.
    int AllocateAutoSaveSlot() const;
    // Fails for an empty slot.
    FileResult DeleteSave(int slot, Files::Asker asker = Files::Asker::Game);
    void ClearAllSaves();
    void MigrateFromPreferenceStore();

    static SaveContext DetermineCurrentContext();
    // Says why a save failed: the file could not be written, or there is nothing to save. A save by hand is the
    // player's to hear of (Files::Asker), an auto-save the game's.
    FileResult SaveGame(int slot, bool isAutoSave);
    void AutoSaveNightGame();

    // Whether it names a scene and a step that a run can go on from.
    static bool CanResume(const GameSaveData& save);
    // False if the file was refused, which changes nothing.
    bool LoadGame(int slot);
    bool HasPendingNightRestore() const { return IsPendingFor(SaveContext::NightGame); }
    bool HasPendingSearchRestore() const { return IsPendingFor(SaveContext::SearchGame); }
    // Both also give the room objects their saved states.
    std::optional<NightGameSaveData> ConsumePendingNightRestore();
    std::optional<SearchGameSaveData> ConsumePendingSearchRestore();
    // Restores one part of a save from its state text: a room object's own, or one nested in another's, as a
    // character's student text, a student's effects, an item and its effects are. A part that cannot be read keeps
    // its start. That is logged once a load for the part and its text, however many copies of it the save holds (a
    // student's is kept twice), and the player is told once a load that some of the save starts afresh. The part
    // names what the text is of within its owner, empty for the owner's own; the failure is logged as the owner's
    // own line for it, followed by what went wrong. False if it could not be read.
    struct FailureLine {
        LogLevel level;
        std::string line;
    };
    static bool RestorePart(std::string_view owner, std::string_view part, const std::string& text,
                            const Callback& restore, const FailureLine& failure);
    void ForceRestorePendingInventoryNow();
    void CancelPendingRestores();
    void ResetAllBoolVariables();
    BoolVariableManager* Flags() const { return boolVariableManager; }

private:
    void Debug(std::string_view message, const auto&... arguments) const {
        if (enableDebugLogs) Log::Info(message, arguments...);
    }

    static std::string FileName(int slot);
    static std::optional<GameSaveData> ReadSlot(int slot, std::string& error);
    void EnsureSaveDirectory() const;
    std::optional<int> OldestAutoSaveSlot() const;
    bool MigrateSlot(int slot);

    GameSaveData Capture(SaveContext context, bool isAutoSave) const;
    std::vector<BoolVarEntry> SaveBoolVariables() const;
    InventorySaveData SaveInventory() const;
    std::vector<ItemStateEntry> SaveItemStates() const;

    std::optional<GameSaveData> ReadForLoading(int slot) const;
    void RestoreRunMemory(const GameSaveData& save) const;
    void RestoreBoolVariables(const std::vector<BoolVarEntry>& entries);
    bool IsPendingFor(SaveContext context) const { return pendingScene && pendingScene->context == context; }
    GameSaveData TakePendingScene();
    void RestoreItemStates(const std::vector<ItemStateEntry>& entries) const;

    void QueueDeferredInventoryRestore(const GameSaveData& save);
    Routine DeferredInventoryRestoreRoutine(SaveContext target);
    bool RestorePendingInventory();
    void RestoreInventory(const InventorySaveData& saved, const ItemDatabase& database) const;
    bool RestoreStack(const InventoryItemEntry& entry, const ItemDatabase& database) const;
    ItemDatabase* ResolveItemDatabase() const;

    Ref<BoolVariableManager> boolVariableManager;
    Ref<ItemDatabase> itemDatabase;
    int maxSaveSlots = 10;
    bool enableDebugLogs = true;

    std::optional<GameSaveData> pendingScene;
    std::optional<InventorySaveData> pendingInventory;
    RoutineHandle deferredInventoryRestore;
    std::set<std::string, std::less<>> damagedParts;  // Of the current load, as owner, part and text.
};

}  // namespace afterhours
