/*
 * Maps slot numbers to save files and reads, lists, deletes and migrates them. Slots run from 0 to
 * maxSaveSlots - 1, and FileName gives each its name, which the file calls take as it is, while
 * the path getters turn it into a full path. ReadSlot is the way to a whole save and GetSaveData
 * adds the logging; summaries and the choice of an automatic slot build on that. RunsWithASave
 * instead looks through every copy of a file and reads no more than the run's id.
 */
#include "game/progress/NewSaveSystem.h"

#include "engine/core/Json.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RecordFile.h"
#include "game/items/ItemDatabase.h"
#include "game/settings/Reach.h"
#include "game/story/BoolVariableManager.h"

// The slots and their files. Saving.cpp fills them; Loading.cpp and SavedInventory.cpp bring a run back.
namespace afterhours {
namespace {

constexpr std::string_view SaveFolder = "Saves";
// Stands in for a save time that cannot be parsed, and is later than any time with a four-digit
// year.
constexpr DateTime EndOfTime{.year = 10000};

// All that names the run of a save.
struct SavedRun {
    struct Stats {
        void Describe(Fields& fields) { fields("sessionId", sessionId, Reach::Key); }
        std::string sessionId;
    };
    void Describe(Fields& fields) { fields("gameEndStats", gameEndStats); }
    Stats gameEndStats;
};

}  // namespace

void NewSaveSystem::Describe(Fields& fields) {
    fields("boolVariableManager", boolVariableManager)("itemDatabase", itemDatabase);
    fields("maxSaveSlots", maxSaveSlots)("enableDebugLogs", enableDebugLogs);
}

void NewSaveSystem::OnCreated() {
    if (!ClaimInstance()) return;
    Owner().Root().SurviveSceneLoads();
    EnsureSaveDirectory();
    for (int slot = 0; slot < maxSaveSlots; ++slot) Files::Claim(FileName(slot));
}

void NewSaveSystem::EnsureSaveDirectory() const {
    // A folder that cannot be made shows as a failure of the first save.
    if (!Files::Exists(SaveFolder) && Files::CreateFolder(SaveFolder)) {
        Log::Info("[SaveSystem] 创建存档目录: {0}", SaveFolderPath());
    }
    Debug("[SaveSystem] 存档路径: {0}", SaveFolderPath());
}

// Slot 2 gives "Saves/save_2.json".
std::string NewSaveSystem::FileName(int slot) {
    return Format("{0}/save_{1}.json", SaveFolder, slot);
}

std::string NewSaveSystem::SaveFolderPath() {
    return Files::PathOf(SaveFolder);
}

std::string NewSaveSystem::GetSaveFilePath(int slot) {
    return Files::PathOf(FileName(slot));
}

bool NewSaveSystem::HasSave(int slot) const {
    return IsValidSlot(slot) && Files::Exists(FileName(slot));
}

// A damaged file gives way to the slot's last good copy, as every file of the player's does.
std::optional<GameSaveData> NewSaveSystem::ReadSlot(int slot, std::string& error) {
    std::optional<GameSaveData> save = Files::ReadRecord<GameSaveData>(FileName(slot), &error);
    // Gives callers a reason to log whenever no save comes back, even if the read itself reported
    // none.
    if (!save && error.empty()) error = "the file is gone";
    return save;
}

// An empty or invalid slot gives nothing silently; a file that exists but cannot be read is
// logged.
std::optional<GameSaveData> NewSaveSystem::GetSaveData(int slot) const {
    if (!HasSave(slot)) return std::nullopt;
    std::string error;
    std::optional<GameSaveData> save = ReadSlot(slot, error);
    if (!save) Log::Error("[SaveSystem] 读取槽位 {0} 失败: {1}", slot, error);
    return save;
}

std::string NewSaveSystem::GetSaveSummary(int slot) const {
    const std::optional<GameSaveData> save = GetSaveData(slot);
    if (!save) return "空";
    return Format("{0} {1} | {2} | 步骤{3} | {4}", save->isAutoSave ? "[自动]" : "[手动]", save->saveTime,
                  save->context, save->flowStepIndex, save->ModeAndDifficultyName());
}

// Goes through each copy kept for a slot, so a run counts even if only an older copy names it.
// Texts that do not parse and blank ids are passed over, and the set merges repeats.
std::set<std::string> NewSaveSystem::RunsWithASave() const {
    std::set<std::string> runs;
    for (int slot = 0; slot < maxSaveSlots; ++slot) {
        for (const std::string& text : Files::ReadEachCopy(FileName(slot))) {
            const std::optional<SavedRun> save = Json::Parse<SavedRun>(text);
            if (save && !IsBlank(save->gameEndStats.sessionId)) runs.insert(save->gameEndStats.sessionId);
        }
    }
    return runs;
}

// Takes the lowest free slot, then the oldest automatic save, and gives -1 if there is neither, so
// callers must check for that. With slot 0 manual, slot 1 automatic from 10:00 and slot 2
// automatic from 09:00 that day, the answer is 2. A manual save is not offered for overwriting.
int NewSaveSystem::AllocateAutoSaveSlot() const {
    for (int slot = 0; slot < maxSaveSlots; ++slot) {
        if (!HasSave(slot)) return slot;
    }
    if (const std::optional<int> oldest = OldestAutoSaveSlot()) {
        Debug("[SaveSystem] 所有槽位已满，将覆盖最旧自动存档 → 槽位 {0}", *oldest);
        return *oldest;
    }
    Log::Warning("[SaveSystem] 所有槽位被手动存档占满，本次自动存档将被跳过");
    return -1;
}

std::optional<int> NewSaveSystem::OldestAutoSaveSlot() const {
    std::optional<int> oldest;
    DateTime oldestTime;
    for (int slot = 0; slot < maxSaveSlots; ++slot) {
        const std::optional<GameSaveData> save = GetSaveData(slot);
        if (!save || !save->isAutoSave) continue;
        // One whose age is unknown is given up last.
        const DateTime time = Calendar::Parse(save->saveTime).value_or(EndOfTime);
        // On equal times the lower slot stays chosen. The test for oldest lets the first automatic
        // save in even if its time is unknown.
        if (oldest && time >= oldestTime) continue;
        oldest = slot;
        oldestTime = time;
    }
    return oldest;
}

FileResult NewSaveSystem::DeleteSave(int slot, Files::Asker asker) {
    // A missing file comes back as a failed result but is not logged as an error, so ClearAllSaves
    // can pass over empty slots quietly.
    if (!Files::Exists(FileName(slot))) return {Format("there is no save in slot {0}", slot)};
    FileResult deleted = Files::Delete(FileName(slot), asker);
    if (!deleted) {
        Log::Error("[SaveSystem] 删除失败: {0}", deleted.error);
        return deleted;
    }
    Debug("[SaveSystem] 已删除存档: {0}", GetSaveFilePath(slot));
    return deleted;
}

void NewSaveSystem::ClearAllSaves() {
    for (int slot = 0; slot < maxSaveSlots; ++slot) (void)DeleteSave(slot);
    Debug("[SaveSystem] 已清除所有存档");
}

void NewSaveSystem::MigrateFromPreferenceStore() {
    int migrated = 0;
    for (int slot = 0; slot < maxSaveSlots; ++slot) migrated += MigrateSlot(slot);
    // Each migrated slot deleted its key, so the preferences need writing only if at least one
    // did.
    if (migrated > 0) Preferences::Save();
    Log::Info("<color=yellow>[SaveSystem]</color> 迁移完成：{0} 个存档", migrated);
}

bool NewSaveSystem::MigrateSlot(int slot) {
    const std::string key = Format("GameSave_{0}", slot);
    const std::string text = Preferences::GetString(key);
    if (text.empty()) return false;
    // An existing file wins over the stored text, and the key is then kept.
    if (HasSave(slot)) {
        Log::Info("[SaveSystem] 槽位 {0} 文件已存在，跳过迁移", slot);
        return false;
    }
    // The file is written before the key is deleted, so a failed write leaves the text where it
    // was for another try. The text is copied without being parsed.
    if (const FileResult written = Files::Write(FileName(slot), text); !written) {
        Log::Error("[SaveSystem] 迁移槽位 {0} 失败: {1}", slot, written.error);
        return false;
    }
    Preferences::Delete(key);
    Log::Info("[SaveSystem] 已迁移槽位 {0}: {1}", slot, GetSaveFilePath(slot));
    return true;
}

}  // namespace afterhours
