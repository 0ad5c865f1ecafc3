/*
 * Turns a saved slot back into a running game in two stages. LoadGame reads and checks the save,
 * restores mode, statistics, run memory and flags at once, and keeps the save in pendingScene
 * while the run flow resumes at its step. The rest waits for ConsumePendingNightRestore or
 * ConsumePendingSearchRestore, which uses up the pending save, puts the states of the scene's
 * objects back and returns the data for that stage. Object states go through RestorePart, so one
 * that throws does not end the load.
 */
#include <map>

#include "engine/scene/Scene.h"
#include "game/items/InventoryManager.h"
#include "game/progress/FileNotices.h"
#include "game/progress/FileTroubleTexts.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewSaveSystem.h"
#include "game/progress/SaveParticipants.h"
#include "game/run/GameFlowManager.h"
#include "game/story/BoolVariableManager.h"

// How NewSaveSystem brings a run back.
namespace afterhours {
namespace {

bool NamesAScene(const GameSaveData& save) {
    return save.context != SaveContext::None;
}

// With 5 steps, 0 to 4 pass, while -1 and 5 are refused. Without a run flow there is no list to
// check against, so any index passes.
bool NamesAStep(const GameSaveData& save) {
    const GameFlowManager* flow = GameFlowManager::Instance;
    return !flow || (save.flowStepIndex >= 0 && save.flowStepIndex < std::ssize(flow->Steps()));
}

void RestoreStatistics(const GameSaveData& save) {
    GameStatsTracker* tracker = GameStatsTracker::Instance;
    if (!tracker) return;
    tracker->ImportSaveData(save.gameEndStats);
    tracker->SyncSessionMeta(save.playerNickname, save.chosenRoommate, save.GetResolvedGameMode(),
                             save.GetResolvedGameDifficulty());
}

bool RestoreObject(ISavedObject& object, const std::string& state) {
    const std::string name = object.SavedObjectName();
    return NewSaveSystem::RestorePart(
        name, {}, state, [&] { object.RestoreSaveState(state); },
        {LogLevel::Error, Format("[SaveSystem] 恢复对象状态失败：{0}，GUID={1}\n", name, object.ItemGuid())});
}

}  // namespace

bool NewSaveSystem::CanResume(const GameSaveData& save) {
    return NamesAScene(save) && NamesAStep(save);
}

bool NewSaveSystem::LoadGame(int slot) {
    // All that can refuse the save happens here, before anything is changed, so a false return
    // leaves the current run and its pending restores as they were. A slot out of range is turned
    // away without a log line.
    const std::optional<GameSaveData> save = IsValidSlot(slot) ? ReadForLoading(slot) : std::nullopt;
    if (!save) return false;

    // Leftovers of an earlier load have to go before the new inventory and pendingScene are set
    // below; done later, this call would drop the new ones. Emptying damagedParts lets this load
    // report its own damage.
    CancelPendingRestores();
    damagedParts.clear();
    GameModeSettings::SetCurrent(save->GetResolvedGameMode());
    GameModeSettings::SetCurrentDifficulty(save->GetResolvedGameDifficulty());
    // The statistics come first, because the run flow passes on to them what it is given.
    RestoreStatistics(*save);
    RestoreRunMemory(*save);
    if (InventoryManager::Instance) InventoryManager::Instance->ClearAll();
    RestoreBoolVariables(save->boolVariables);
    QueueDeferredInventoryRestore(*save);
    pendingScene = save;

    // Resuming comes last, so that whatever the step starts finds the flags, the queued inventory
    // and pendingScene already in place.
    if (GameFlowManager* flow = GameFlowManager::Instance) {
        flow->ResumeFromStep(save->flowStepIndex, save->GetResolvedGameMode());
    }
    Debug("<color=cyan>[SaveSystem]</color> 从槽位 {0} 开始加载，上下文: {1}，模式: {2}", slot, save->context,
          save->ModeAndDifficultyName());
    return true;
}

// Each refusal has its own log line, and only the last branch returns a save. The save declared in
// the second condition stays in scope for the branches after it, which run only if it was read.
std::optional<GameSaveData> NewSaveSystem::ReadForLoading(int slot) const {
    std::string error;
    if (!HasSave(slot)) {
        Log::Warning("[SaveSystem] 槽位 {0} 无存档文件: {1}", slot, GetSaveFilePath(slot));
    } else if (std::optional<GameSaveData> save = ReadSlot(slot, error); !save) {
        Log::Error("[SaveSystem] 解析存档失败: {0}\n{1}", GetSaveFilePath(slot), error);
    } else if (!NamesAScene(*save)) {
        Log::Error("[SaveSystem] 槽位 {0} 的存档场景信息缺失，可能已损坏，拒绝加载", slot);
    } else if (!NamesAStep(*save)) {
        Log::Error("[SaveSystem] 槽位 {0} 的存档步骤 {1} 不存在，可能已损坏，拒绝加载", slot, save->flowStepIndex);
    } else {
        Debug("[SaveSystem] 读取存档文件: {0}", GetSaveFilePath(slot));
        return save;
    }
    return std::nullopt;
}

void NewSaveSystem::RestoreRunMemory(const GameSaveData& save) const {
    GameFlowManager* flow = GameFlowManager::Instance;
    if (!flow) return;
    // Only an empty roommate in a mode other than Normal is replaced by DefaultRoommate. In Normal
    // mode an empty name is restored as empty.
    const bool needsRoommate = save.chosenRoommate.empty() && save.GetResolvedGameMode() != GameMode::Normal;
    flow->RestoreNickname(save.ShownNickname());
    flow->RestoreRoommate(needsRoommate ? std::string(GameFlowManager::DefaultRoommate) : save.chosenRoommate);
    flow->RestoreNightVisitPlan(save.nightVisitPlan);
    flow->RestoreOmbrelDrinkFlag(save.gaveOmbrelDrink);
    Debug("<color=cyan>[SaveSystem]</color> 恢复昵称: {0}，室友: {1}，难度: {2}", flow->PlayerNickname(),
          flow->ChosenRoommate(), GameModeSettings::GetDifficultyDisplayName(save.GetResolvedGameDifficulty()));
}

void NewSaveSystem::ResetAllBoolVariables() {
    if (!boolVariableManager) return;
    for (BoolVariable* flag : boolVariableManager->BoolVariables()) {
        if (flag) flag->SetValue(false);
    }
}

void NewSaveSystem::RestoreBoolVariables(const std::vector<BoolVarEntry>& entries) {
    if (!boolVariableManager) return;
    // Clearing first makes a flag that the save does not list false, instead of leaving it as the
    // previous run had it.
    ResetAllBoolVariables();
    for (const BoolVarEntry& entry : entries) boolVariableManager->SetValue(entry.name, entry.value);
}

void NewSaveSystem::CancelPendingRestores() {
    deferredInventoryRestore.Stop();
    pendingInventory.reset();
    pendingScene.reset();
    Debug("[SaveSystem] 已取消所有挂起的恢复任务");
}

// The check has to come before the taking, because TakePendingScene uses up the save. If it fails,
// pendingScene is left alone and the result is empty.
std::optional<NightGameSaveData> NewSaveSystem::ConsumePendingNightRestore() {
    return HasPendingNightRestore() ? TakePendingScene().nightGameData : std::nullopt;
}

std::optional<SearchGameSaveData> NewSaveSystem::ConsumePendingSearchRestore() {
    return HasPendingSearchRestore() ? TakePendingScene().searchGameData : std::nullopt;
}

// Needs a value in pendingScene, which is dereferenced unchecked; both callers ask first. The
// scene's objects must exist by now, because RestoreItemStates finds them by searching.
GameSaveData NewSaveSystem::TakePendingScene() {
    GameSaveData save = *std::exchange(pendingScene, std::nullopt);
    RestoreItemStates(save.itemStates);
    return save;
}

// Runs restore and turns a std::exception into false. Owner, part and text together form the key
// in damagedParts, so the same damage met twice in one load is logged once. Three different bad
// parts give three log lines, but only the first brings the set to size 1 and so tells the player.
bool NewSaveSystem::RestorePart(std::string_view owner, std::string_view part, const std::string& text,
                                const Callback& restore, const FailureLine& failure) {
    try {
        restore();
        return true;
    } catch (const std::exception& error) {
        // Without a save system there is no load to tell of it once.
        std::set<std::string, std::less<>>* reported = Instance ? &Instance->damagedParts : nullptr;
        if (reported && !reported->insert(Format("{0}\n{1}\n{2}", owner, part, text)).second) return false;
        Log::Write(failure.level, failure.line + error.what());
        // The player hears of it once a load, however many parts of the save could not be read.
        if (reported && reported->size() == 1 && FileNotices::Instance) FileNotices::Instance->Tell(DamagedPartText());
        return false;
    }
}

void NewSaveSystem::RestoreItemStates(const std::vector<ItemStateEntry>& entries) const {
    if (entries.empty()) return;
    std::map<std::string, std::string> states;
    for (const ItemStateEntry& entry : entries) {
        // A later entry with the same GUID replaces the earlier one. Leaving out blank GUIDs also
        // keeps objects whose own GUID is empty from matching.
        if (!entry.guid.empty()) states[entry.guid] = entry.json;
    }
    int restored = 0;
    int failed = 0;
    for (ISavedObject* object : FindAll<ISavedObject>(Inactive::Include)) {
        const auto state = states.find(object->ItemGuid());
        // The conditional picks which counter to raise. Objects that the save does not mention
        // keep their present state and count as neither.
        if (state != states.end()) ++(RestoreObject(*object, state->second) ? restored : failed);
    }
    Debug("<color=cyan>[SaveSystem]</color> InteractableItem 状态恢复完成：成功 {0}，失败 {1}", restored, failed);
}

}  // namespace afterhours
