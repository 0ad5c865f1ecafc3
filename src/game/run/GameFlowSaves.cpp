/*
 * Writes a run to a save slot and takes it up again from one. Manual and automatic saves share one
 * call to the save system and differ in slot and flag. Loading picks the slot for later auto-saves
 * and then hands over to the save system, while the restore methods and ResumeFromStep put the
 * run's state back and enter the step.
 */
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

FileResult GameFlowManager::SaveGame(int slotIndex) {
    NewSaveSystem* saves = NewSaveSystem::Instance;
    if (!saves) return {"there is no save system"};
    FileResult saved = saves->SaveGame(slotIndex, false);
    if (saved) Log::Info("<color=green>[GameFlow]</color> 手动存档 → 槽位 {0}", slotIndex);
    return saved;
}

void GameFlowManager::PerformAutoSave() {
    NewSaveSystem* saves = NewSaveSystem::Instance;
    // A negative slot means that the run has nowhere to auto-save. The save itself is the last
    // condition, so the log line below is reached only after it has succeeded.
    if (!enableAutoSave || run.autoSaveSlot < 0 || !saves || !saves->SaveGame(run.autoSaveSlot, true)) return;
    Log::Info("<color=green>[GameFlow]</color> 自动存档 → 槽位 {0}", run.autoSaveSlot);
}

// The save system brings back the nickname, the mode and the difficulty, and only from a file that it accepts.
void GameFlowManager::LoadGame(int slotIndex) {
    NewSaveSystem* saves = NewSaveSystem::Instance;
    if (!saves || !saves->HasSave(slotIndex)) return;
    const std::optional<GameSaveData> save = saves->GetSaveData(slotIndex);
    Log::Info("<color=cyan>[GameFlow]</color> 读取槽位 {0}，昵称={1}", slotIndex,
              save ? TidyNickname(save->playerNickname) : run.playerNickname);

    // Chosen beforehand, because the resumed step may auto-save at once.
    const int newSlot = save && save->isAutoSave ? slotIndex : saves->AllocateAutoSaveSlot();
    // The old slot is kept so that a failed load leaves the auto-saves of the present run where
    // they were.
    const int previousSlot = std::exchange(run.autoSaveSlot, newSlot);
    if (!saves->LoadGame(slotIndex)) run.autoSaveSlot = previousSlot;
}

void GameFlowManager::RestoreNickname(std::string_view nickname) {
    SetNickname(nickname);
    SyncStatsMeta();
    Log::Info("<color=cyan>[GameFlow]</color> 恢复昵称：{0}", run.playerNickname);
}

void GameFlowManager::RestoreRoommate(std::string roommate) {
    run.chosenRoommate = std::move(roommate);
    SyncStatsMeta();
    Log::Info("<color=cyan>[GameFlow]</color> 恢复室友：{0}", run.chosenRoommate);
}

void GameFlowManager::SyncStatsMeta() const {
    if (GameStatsTracker* stats = GameStatsTracker::Instance) {
        stats->SyncSessionMeta(run.playerNickname, run.chosenRoommate, activeMode, activeDifficulty);
    }
}

void GameFlowManager::ResumeFromStep(int stepIndex, GameMode mode) {
    activeMode = mode;
    activeDifficulty = GameModeSettings::CurrentDifficulty();
    SaveModeAndDifficultyToPrefs(activeMode, activeDifficulty);
    state = FlowState::Running;
    // The index stops one short because AdvanceToNextStep increments before it looks. With 5
    // steps, a stepIndex of 2 gives 1 and then enters 2, while 9 is clamped to 5, gives 4, and the
    // advance runs off the end and finalizes the game.
    index = Clamp(stepIndex, 0, static_cast<int>(steps.size())) - 1;
    run.startingMoneyGranted = run.ultraFastItemsGranted = HasReachedInitialGrantPoint(stepIndex);
    // Has to come before the reset below, which clears the flag without telling the bag that the
    // overlay is over.
    if (activity.inOverlayDialogue) SetInOverlayDialogue(false);
    // Drops any waiting overlay callback too. The one flag set here lets StepThatSetsMusic look
    // back for music.
    activity = {.isResumingFromSave = true};
    SyncStatsMeta();
    AdvanceToNextStep();
}

Picture* GameFlowManager::GetSaveDetailSpriteForStep(int stepIndex) const {
    const FlowStep* step = StepAt(stepIndex);
    if (!step) return nullptr;
    if (step->type == StepType::GameScene) return step->saveDetailSprite;
    return step->dialogueGraph ? step->dialogueGraph->graphSprite.Get() : nullptr;
}

}  // namespace afterhours
