/*
 * Keeps the life cycle of a run: starting, finishing, returning to the menu, and the stored choice
 * of mode and difficulty. The state goes from MainMenu to Running and, through
 * FinalizeCurrentGame, to Finished. What must last for the run sits in "run", and what belongs to
 * the current step in "activity"; ComeToRest clears only the second. The save system, inventory,
 * statistics, audio and scenes are reached through their instances, and each is skipped if absent.
 */
#include "game/run/GameFlowManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/devtools/console/EmbeddedGameConsoleUI.h"
#include "game/items/InventoryManager.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewSaveSystem.h"
#include "game/settings/AudioManager.h"
#include "game/settings/GameDifficultyRules.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {
namespace {

constexpr std::string_view GameModeKey = "GameFlow.SelectedGameMode";
constexpr std::string_view GameDifficultyKey = "GameFlow.SelectedGameDifficulty";

}  // namespace

void GameFlowManager::Describe(Fields& fields) {
    fields("steps", steps)("enableAutoSave", enableAutoSave)("normalStartingMoney", normalStartingMoney);
    fields("hardStartingMoney", hardStartingMoney)("rationalSlaveStartingMoney", rationalSlaveStartingMoney);
    fields("ultraFastStartingItems", ultraFastStartingItems);
}

void GameFlowManager::OnCreated() {
    // An object that fails to claim the instance stops here, so it neither survives scene loads
    // nor touches the current settings.
    if (!ClaimInstance()) return;
    Owner().SurviveSceneLoads();
    AdoptStoredModeAndDifficulty();
}

GameMode GameFlowManager::LoadSavedGameModeFromPrefs() {
    return EnumFromInt<GameMode>(Preferences::GetInt(GameModeKey));
}

GameDifficulty GameFlowManager::LoadSavedDifficultyFromPrefs() {
    return EnumFromInt<GameDifficulty>(Preferences::GetInt(GameDifficultyKey));
}

void GameFlowManager::SaveModeAndDifficultyToPrefs(GameMode mode, GameDifficulty difficulty) {
    // Both choices are stored as the enumerators' numbers, so reordering either enum changes the
    // meaning of a stored choice.
    Preferences::SetInt(GameModeKey, static_cast<int>(mode));
    Preferences::SetInt(GameDifficultyKey, static_cast<int>(difficulty));
    Preferences::Save();
}

void GameFlowManager::ApplyModeAndDifficultyFromPrefs() {
    GameModeSettings::SetCurrent(LoadSavedGameModeFromPrefs());
    GameModeSettings::SetCurrentDifficulty(LoadSavedDifficultyFromPrefs());
}

void GameFlowManager::AdoptStoredModeAndDifficulty() {
    ApplyModeAndDifficultyFromPrefs();
    // Read back from GameModeSettings, not from the preferences, so the run holds the same values
    // as code that asks the settings.
    activeMode = GameModeSettings::Current();
    activeDifficulty = GameModeSettings::CurrentDifficulty();
}

bool GameFlowManager::IsHardLikeDifficulty() const {
    return GameDifficultyRules::IsHardLike(activeDifficulty);
}

void GameFlowManager::SetNickname(std::string_view nickname) {
    run.playerNickname = TidyNickname(nickname);
    if (EmbeddedGameConsoleUI::Instance) EmbeddedGameConsoleUI::Instance->RefreshConsoleButton(PlayerNickname());
}

void GameFlowManager::StartGameWithNickname(std::string_view nickname) {
    if (IsRunning()) return Log::Warning("[GameFlow] 游戏已经运行，忽略开始请求");
    // Starts a new memory with the grant flags down and no save slot, but keeps the room-mate, who
    // may have been set before the start. The new value is built in full before it replaces the
    // old one.
    run = {.chosenRoommate = run.chosenRoommate};
    SetNickname(nickname);
    StartGameInternal();
}

void GameFlowManager::StartGameInternal() {
    ResetPersistentRuntimeForFreshSession();
    AdoptStoredModeAndDifficulty();
    SaveModeAndDifficultyToPrefs(activeMode, activeDifficulty);
    state = FlowState::Running;
    // One before the first step, since AdvanceToNextStep moves on from the current index.
    index = -1;
    activity = {};
    // Overwrites a room-mate kept from before. It must come before BeginNewSession, which is given
    // the name.
    if (activeMode != GameMode::Normal) run.chosenRoommate = DefaultRoommate;
    run.autoSaveSlot = NewSaveSystem::Instance ? NewSaveSystem::Instance->AllocateAutoSaveSlot() : 0;
    if (GameStatsTracker* stats = GameStatsTracker::Instance) {
        stats->BeginNewSession(run.playerNickname, run.chosenRoommate, activeMode, activeDifficulty);
    }
    Log::Info("[GameFlow] 开始游戏，模式={0}，难度={1}，昵称={2}，室友={3}",
              GameModeSettings::GetDisplayName(activeMode),
              GameModeSettings::GetDifficultyDisplayName(activeDifficulty), run.playerNickname, run.chosenRoommate);
    // Last, because the first step may rely on the state, the save slot and the statistics session
    // set up above.
    AdvanceToNextStep();
}

void GameFlowManager::FinishGame(GameSessionEndingType endingType, const std::string& reason) {
    if (!IsRunning()) return Log::Warning("[GameFlow] 当前状态为 {0}，无法结束游戏", state);
    // None means that no ending was recorded, so it can't end a run; the game goes on running.
    if (endingType == GameSessionEndingType::None) return Log::Warning("[GameFlow] 结束游戏时不能使用 None 结局");
    // The ending must be in the tracker before FinalizeCurrentGame commits the session.
    if (GameStatsTracker* stats = GameStatsTracker::Instance) stats->SetEndingType(endingType, reason);
    FinalizeCurrentGame();
}

void GameFlowManager::FinalizeCurrentGame() {
    // A repeated call is harmless and silent, so a finished run isn't committed or announced
    // twice.
    if (state == FlowState::Finished) return;
    if (!IsRunning()) return Log::Warning("[GameFlow] 当前状态为 {0}，拒绝执行最终结算", state);
    // The state changes before the commit and the event, so a listener that calls back into this
    // method returns at the first check. The run's memory stays for the end screen.
    ComeToRest(FlowState::Finished);
    // A failed commit is only logged; the event and the end screen follow all the same.
    if (!GameStatsTracker::Instance || !GameStatsTracker::Instance->CommitCurrentSession()) {
        Log::Warning("[GameFlow] 本局累计统计未写入。请确认已设置结局，或检查当前 Session 是否已经结算。");
    }
    OnFlowFinished.Raise();
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) scenes->LoadGameEnd();
}

// Has no check of the state, so it works in the middle of a run as well as after one. The memory
// goes back to its defaults, room-mate included, and the stored mode and difficulty are taken up
// again.
void GameFlowManager::ReturnToMainMenu() {
    ComeToRest(FlowState::MainMenu);
    run = {};
    AdoptStoredModeAndDifficulty();
    ResetPersistentRuntimeForFreshSession();
    if (GameStatsTracker* stats = GameStatsTracker::Instance) stats->ClearSession();
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) scenes->LoadMainMenu();
}

void GameFlowManager::PrepareForExternalSceneLeave() {
    // Ends the run's activity for a caller that changes the scene itself: no scene is loaded here,
    // and the run's memory is kept.
    ComeToRest(FlowState::MainMenu);
}

void GameFlowManager::ComeToRest(FlowState restingState) {
    state = restingState;
    // A finished run keeps its index; only the menu has no current step.
    if (state == FlowState::MainMenu) index = -1;
    // Drops the callback of an overlay that is still playing without running it.
    activity = {};
    if (AudioManager* audio = AudioManager::Instance) audio->StopManagedMusic();
}

void GameFlowManager::ResetPersistentRuntimeForFreshSession() {
    // Cancelled before the inventory is emptied, so a restore left over from an earlier load can't
    // fill the new session's inventory.
    if (NewSaveSystem* saves = NewSaveSystem::Instance) saves->CancelPendingRestores();
    if (InventoryManager* inventory = InventoryManager::Instance) inventory->ResetForNewSession();
}

}  // namespace afterhours
