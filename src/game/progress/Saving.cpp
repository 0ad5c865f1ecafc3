/*
 * Collects the state of a run from its managers and the current scene, and writes it to a slot as
 * JSON. SaveGame leads: it checks the slot and the scene, brings in a bag still waiting from a
 * load, lets Capture build the data and hands the text to Files. AutoSaveNightGame is a narrower
 * way in, which picks the slot itself. Expected failures come back as a FileResult with an error
 * text, and an object whose state cannot be captured costs just its own entry.
 */
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewSaveSystem.h"
#include "game/progress/SaveParticipants.h"
#include "game/run/GameFlowManager.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/story/BoolVariableManager.h"
#include "game/story/NewStoryManager.h"
#include "game/story/NodeGraphComponent.h"

// How NewSaveSystem gathers a run and writes it.
namespace afterhours {
namespace {

void CaptureFlow(GameSaveData& save, const GameFlowManager& flow) {
    save.flowStepIndex = flow.CurrentIndex();
    save.flowState = static_cast<int>(flow.State());
    save.playerNickname = flow.PlayerNickname();
    save.chosenRoommate = flow.ChosenRoommate();
    save.gaveOmbrelDrink = flow.GaveOmbrelDrink();
    save.nightVisitPlan = flow.CaptureNightVisitPlan();
}

GraphSaveData CaptureGraphState(const NewStoryManager& story) {
    const NodeGraphComponent* graph = story.CurrentGraphPrefab();
    // Without a current graph the name is empty, but the index is still saved.
    return {graph ? graph->graphName : "", story.CurrentGraphIndex()};
}

// Fills at most one of the three scene parts. A scene without a matching source leaves its part
// unset. The last branch stands for the story graph, as SaveGame has already turned away None.
void CaptureContextPart(GameSaveData& save) {
    if (save.context == SaveContext::NightGame) {
        if (const auto* night = FindFirst<INightSaveSource>()) save.nightGameData = night->CaptureNightGameState();
    } else if (save.context == SaveContext::SearchGame) {
        if (const auto* day = FindFirst<ISearchSaveSource>()) save.searchGameData = day->CaptureSearchGameState();
    } else if (NewStoryManager::Instance) {
        save.graphData = CaptureGraphState(*NewStoryManager::Instance);
    }
}

}  // namespace

// Judges by the name of the base scene alone. A scene other than the three playable ones gives
// None, which SaveGame refuses to save.
SaveContext NewSaveSystem::DetermineCurrentContext() {
    const GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    if (!scenes) return SaveContext::None;
    const std::string& scene = scenes->CurrentBaseScene();
    if (scene == scenes->NightGameSceneName()) return SaveContext::NightGame;
    if (scene == scenes->SearchGameSceneName()) return SaveContext::SearchGame;
    return scene == scenes->DialogueSceneName() ? SaveContext::Graph : SaveContext::None;
}

FileResult NewSaveSystem::SaveGame(int slot, bool isAutoSave) {
    // An error text makes the result count as failed, so callers can test it like a bool.
    if (!IsValidSlot(slot)) return {Format("there is no slot {0}", slot)};
    const SaveContext context = DetermineCurrentContext();
    if (context == SaveContext::None) {
        Log::Error("[SaveSystem] 拒绝保存槽位 {0}：无法确定当前场景上下文，本次保存已跳过", slot);
        return {"no scene that a save can go on from"};
    }
    // Right after a load the bag is still empty, and must not be saved so.
    ForceRestorePendingInventoryNow();

    // Taken after the forced restore above, so that the bag is read from the inventory once it is
    // filled again.
    const GameSaveData save = Capture(context, isAutoSave);
    const std::string text = Json::Pretty(save);
    // A save by hand is one that the player asked for, on the save panel.
    FileResult written = Files::Write(FileName(slot), text, isAutoSave ? Files::Asker::Game : Files::Asker::Player);
    if (!written) {
        Log::Error("[SaveSystem] 写入文件失败: {0}\n{1}", GetSaveFilePath(slot), written.error);
        return written;
    }
    // The logged size counts UTF-16 units, not bytes of the file: 2048 units give 2.0KB.
    Debug(
        "<color=green>[SaveSystem]</color> 已保存到槽位 {0}（{1}）\n  上下文: {2}，大小: {3:F1}KB\n  模式: {4}\n  "
        "文件: {5}",
        slot, isAutoSave ? "自动" : "手动", context, Utf16Length(text) / 1024.0, save.ModeAndDifficultyName(),
        GetSaveFilePath(slot));
    return written;
}

void NewSaveSystem::AutoSaveNightGame() {
    if (DetermineCurrentContext() != SaveContext::NightGame) return;
    // Without a flow manager the auto-save goes to slot 0. With one, a negative slot means that
    // none has been assigned, and nothing is written.
    const int slot = GameFlowManager::Instance ? GameFlowManager::Instance->CurrentAutoSaveSlot() : 0;
    if (slot < 0) return Log::Warning("[SaveSystem] NightGame 自动存档失败：未分配自动存档槽位");
    (void)SaveGame(slot, true);
}

// Managers that do not exist leave their fields at the defaults, so a save can be built even from
// a scene that lacks some of them.
GameSaveData NewSaveSystem::Capture(SaveContext context, bool isAutoSave) const {
    GameSaveData save;
    save.gameMode = static_cast<int>(GameModeSettings::Current());
    save.gameDifficulty = static_cast<int>(GameModeSettings::CurrentDifficulty());
    save.isAutoSave = isAutoSave;
    save.context = context;
    if (GameFlowManager::Instance) CaptureFlow(save, *GameFlowManager::Instance);
    if (GameStatsTracker::Instance) save.gameEndStats = GameStatsTracker::Instance->ExportSaveData();
    save.boolVariables = SaveBoolVariables();
    // If the forced restore did not succeed, the waiting data is still the player's real bag.
    // Saving the live one would overwrite it with an empty bag.
    save.inventory = pendingInventory ? *pendingInventory : SaveInventory();
    // Reads save.context, which therefore has to be set before this.
    CaptureContextPart(save);
    save.itemStates = SaveItemStates();
    return save;
}

std::vector<BoolVarEntry> NewSaveSystem::SaveBoolVariables() const {
    std::vector<BoolVarEntry> entries;
    if (!boolVariableManager) return entries;
    for (const BoolVariable* flag : boolVariableManager->BoolVariables()) {
        if (flag) entries.push_back({flag->Name(), flag->Value()});
    }
    return entries;
}

// Inactive objects are included, because something hidden during play would otherwise lose its
// state.
std::vector<ItemStateEntry> NewSaveSystem::SaveItemStates() const {
    std::vector<ItemStateEntry> entries;
    for (const ISavedObject* object : FindAll<ISavedObject>(Inactive::Include)) {
        // An entry is matched to its object by the GUID, so a state without one could not be given
        // back.
        if (object->ItemGuid().empty()) {
            if (enableDebugLogs) Log::Warning("[SaveSystem] 跳过没有 ItemGuid 的对象：{0}", object->SavedObjectName());
            continue;
        }
        // The try block sits inside the loop, so one failing object is logged and the rest are
        // still saved. The entry is added only after the capture has worked, which leaves no
        // half-filled entries.
        try {
            std::string state = object->CaptureSaveState();
            entries.push_back({object->ItemGuid(), std::move(state)});
        } catch (const std::exception& failure) {
            Log::Error("[SaveSystem] 保存对象状态失败：{0}，GUID={1}\n{2}", object->SavedObjectName(),
                       object->ItemGuid(), failure.what());
        }
    }
    Debug("[SaveSystem] InteractableItem 状态保存完成：{0} 个", entries.size());
    return entries;
}

}  // namespace afterhours
