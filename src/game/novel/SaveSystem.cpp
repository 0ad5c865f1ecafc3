/*
 * Turns the running story into a JSON text per slot and back. SaveGame captures the chapter and
 * the flags and passes them through Store to Commit, which writes the preferences and undoes the
 * change if the disk refuses. LoadGame parses the text, resets the flags, sets the saved ones and
 * then jumps to the chapter. A slot counts as used when its text isn't empty, so deleting is a
 * commit of an empty text.
 */
#include "game/novel/SaveSystem.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/novel/StoryManager.h"
#include "game/novel/graph/NodeGraph.h"
#include "game/story/BoolVariableManager.h"

namespace afterhours {
namespace {

// An empty text deletes the key. If the disk refuses, the key keeps what it held, so that the screens list the saves
// that will be there at the next start.
FileResult Commit(const std::string& key, const std::string& text, Files::Asker asker) {
    // Serves both the change and its undoing. A slot that held nothing has an empty previous text,
    // so undoing a first save deletes the key again.
    const auto set = [&](const std::string& value) {
        if (value.empty()) return Preferences::Delete(key);
        Preferences::SetString(key, value);
    };
    // Has to be read before the change, as the old text can't be had afterwards.
    const std::string previous = Preferences::GetString(key);
    set(text);
    FileResult saved = Preferences::Save(asker);
    if (!saved) set(previous);
    return saved;
}

void RecordGraph(SaveData& data, const StoryManager& story) {
    // Stored in every case, because Restore jumps by index.
    data.currentGraphIndex = story.CurrentGraphIndex();
    if (story.CurrentGraph()) {
        data.SetCurrentGraphInfo(story.CurrentGraph());
        Log::Info("<color=cyan>[SaveSystem]</color> 保存图表信息 - ID: {0}, 名称: {1}", data.currentGraphId,
                  data.currentGraphName);
    } else if (const NodeGraph* graph = story.GetGraphByIndex(data.currentGraphIndex)) {
        data.SetCurrentGraphInfo(graph);
        Log::Warning("<color=yellow>[SaveSystem]</color> 通过索引获取图表信息 - ID: {0}, 名称: {1}",
                     data.currentGraphId, data.currentGraphName);
    } else {
        Log::Warning("<color=yellow>[SaveSystem]</color> 无法获取当前图表，保存默认信息");
        // The name keeps its default. With index 3 the id becomes "unknown_graph_3"; as it isn't
        // empty, a later lookup that fails to find it still goes on to try the index.
        data.currentGraphId = Format("unknown_graph_{0}", data.currentGraphIndex);
    }
}

void ReportLoad(int slot, const SaveData& data) {
    Log::Info("?? [SaveSystem] 加载成功 - 槽位:{0}, 图表ID:{1}, 图表名称:{2}", slot, data.currentGraphId,
              data.GetGraphName());
    if (data.HasValidGraph())
        return Log::Info("<color=green>[SaveSystem]</color> 已加载图表: {0}", data.GetGraphName());
    Log::Warning("<color=yellow>[SaveSystem]</color> 图表引用无效，显示名称: {0}", data.GetGraphName());
}

}  // namespace

void SaveSystem::Describe(Fields& fields) {
    fields("boolVariableManager", boolVariableManager)("maxSaveSlots", maxSaveSlots)("enableDebugLogs",
                                                                                     enableDebugLogs);
    fields.Action("DebugPrintAllSaveStatus", [this] { DebugPrintAllSaveStatus(); });
    fields.Action("DebugClearAllSaves", [this] { ClearAllSaves(); });
    fields.Action("DebugClearManualSaves", [this] { ClearAllManualSaves(); });
}

std::string SaveSystem::KeyOf(int slot) {
    return Format("SaveSlot_{0}", slot);
}

std::string SaveSystem::LabelOf(int slot) {
    return slot == AutoSaveSlot ? "自动存档" : Format("手动存档 {0}", slot);
}

// Doesn't check the slot itself; callers come here with an index that has passed CheckSlot.
FileResult SaveSystem::Store(int slot, const SaveData& data, Files::Asker asker) {
    return Commit(KeyOf(slot), Json::Pretty(data), asker);
}

// The reporting form of IsValidSlotIndex, for requests where a bad slot is an error and not just a
// no.
bool SaveSystem::CheckSlot(int slot) const {
    if (!IsValidSlotIndex(slot)) Log::Error("<color=red>[SaveSystem]</color> 无效的存档槽位: {0}", slot);
    return IsValidSlotIndex(slot);
}

// The length of the stored text in bytes, and quietly 0 for a bad slot. HasSave rests on this.
size_t SaveSystem::GetSaveDataSize(int slot) const {
    return IsValidSlotIndex(slot) ? Preferences::GetString(KeyOf(slot)).size() : 0;
}

FileResult SaveSystem::SaveGame(int slot, Files::Asker asker) const {
    if (!CheckSlot(slot)) return {Format("there is no slot {0}", slot)};
    // Capture uses both without testing them, so this must come first.
    if (!boolVariableManager || !StoryManager::Instance) {
        Log::Error("<color=red>[SaveSystem]</color> {0}，无法保存",
                   boolVariableManager ? "StoryManager实例未找到" : "BoolVariableManager未设置");
        return {"no story to save"};
    }
    const SaveData data = Capture();
    FileResult stored = Store(slot, data, asker);
    if (!stored) return stored;
    if (enableDebugLogs) {
        // The summary reads the slot back, so it describes what was stored and not just what was
        // captured.
        Log::Info(GetSaveSummary(slot));
        Log::Info("?? [SaveSystem] 保存成功 - 槽位:{0}, 图表ID:{1}, 图表名称:{2}", slot, data.currentGraphId,
                  data.currentGraphName);
    }
    return stored;
}

// Needs the flag manager and a StoryManager to exist. The time stamp comes from the constructor of
// SaveData.
SaveData SaveSystem::Capture() const {
    SaveData data;
    RecordGraph(data, *StoryManager::Instance);
    for (const BoolVariable* flag : boolVariableManager->BoolVariables()) {
        if (flag) data.boolVariables.push_back({flag->Name(), flag->Value()});
    }
    return data;
}

void SaveSystem::LoadGame(int slot) const {
    if (!CheckSlot(slot)) return;
    // An empty or unreadable slot ends the load before the flags or the running story are touched.
    if (!HasSave(slot)) return Log::Warning("<color=yellow>[SaveSystem]</color> 槽位 {0} 没有存档数据", slot);
    auto data = Json::Parse<SaveData>(Preferences::GetString(KeyOf(slot)));
    if (!data) return Log::Error("<color=red>[SaveSystem]</color> 槽位 {0} 的存档数据损坏", slot);
    if (data->ValidateAndRepairGraphReference() && enableDebugLogs) {
        Log::Info("<color=green>[SaveSystem]</color> 图表引用已修复: {0}", data->GetGraphName());
        (void)Store(slot, *data);
    }
    Restore(*data);
    if (enableDebugLogs) ReportLoad(slot, *data);
}

void SaveSystem::Restore(const SaveData& data) const {
    // Clears flags that the save doesn't list. If A is true now and the save holds only B, A must
    // not stay true after the load.
    ResetAllBoolVariables();
    // Flags come before the jump because a jump may start the chapter at once, and its nodes
    // should find the loaded values.
    for (const auto& [name, value] : data.boolVariables) {
        if (boolVariableManager) boolVariableManager->SetValue(name, value);
    }
    StoryManager* story = StoryManager::Instance;
    if (!story) return;
    if (story->IsValidGraphIndex(data.currentGraphIndex)) return story->JumpToGraph(data.currentGraphIndex);
    Log::Warning("<color=yellow>[SaveSystem]</color> 无效的图表索引 {0}，使用默认图表", data.currentGraphIndex);
    // A save from a longer chapter list can hold an index past the end; the story then starts from
    // the first chapter.
    story->JumpToGraph(0);
}

std::optional<SaveData> SaveSystem::GetSaveData(int slot) const {
    if (!CheckSlot(slot) || !HasSave(slot)) return std::nullopt;
    std::string error;
    auto data = Json::Parse<SaveData>(Preferences::GetString(KeyOf(slot)), &error);
    if (data) {
        // Repairs just the returned copy; the stored text stays as it was until someone stores the
        // copy.
        data->ValidateAndRepairGraphReference();
    } else {
        Log::Error("<color=red>[SaveSystem]</color> 读取槽位 {0} 数据时出错: {1}", slot, error);
    }
    return data;
}

FileResult SaveSystem::DeleteSave(int slot, Files::Asker asker) const {
    if (!CheckSlot(slot)) return {Format("there is no slot {0}", slot)};
    // Tested before HasSave, so the auto-save is refused whether or not it holds anything.
    if (slot == AutoSaveSlot) {
        Log::Warning("<color=yellow>[SaveSystem]</color> 不能删除自动存档槽位");
        return {"the auto-save is never deleted"};
    }
    if (!HasSave(slot)) {
        Log::Warning("<color=yellow>[SaveSystem]</color> 槽位 {0} 没有存档可删除", slot);
        return {Format("there is no save in slot {0}", slot)};
    }
    // The empty text makes Commit delete the key, and a refused write brings the save back.
    FileResult deleted = Commit(KeyOf(slot), {}, asker);
    if (deleted && enableDebugLogs) Log::Info("<color=orange>[SaveSystem]</color> 已删除槽位 {0} 的存档", slot);
    return deleted;
}

void SaveSystem::ResetAllBoolVariables() const {
    if (!boolVariableManager) return Log::Error("<color=red>[SaveSystem]</color> BoolVariableManager未设置");
    // Goes through the whole list and not just the flags of a save; empty entries are skipped.
    for (BoolVariable* flag : boolVariableManager->BoolVariables()) {
        if (flag) flag->SetValue(false);
    }
    if (enableDebugLogs) Log::Info("<color=cyan>[SaveSystem]</color> 所有BoolVariable已重置为false");
}

}  // namespace afterhours
