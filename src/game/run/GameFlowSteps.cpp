/*
 * Walks a run through its list of steps, which are dialogues or game scenes. AdvanceToNextStep
 * moves the shared index past the steps that the mode leaves out, sets the music and enters the
 * step, and ReportStepComplete leads back to it. An overlay dialogue plays on top of the current
 * step without moving the index. Its end arrives through ReportStepComplete as well, and the flag
 * in activity tells the two apart.
 */
#include "engine/core/Strings.h"
#include "game/items/InventoryUIManager.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "game/settings/AudioManager.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/story/NewStoryManager.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {
namespace {

void StartGraph(NodeGraphComponent* graph) {
    if (NewStoryManager* story = NewStoryManager::Instance) story->StartGraph(graph);
}

}  // namespace

const FlowStep* GameFlowManager::StepAt(int stepIndex) const {
    return stepIndex >= 0 && stepIndex < std::ssize(steps) ? &steps[stepIndex] : nullptr;
}

// Any mode but Normal drops dialogues. UltraFast also drops game scenes other than the night one,
// but if there is no GlobalSceneManager to name that scene, no game scene is dropped.
bool GameFlowManager::ShouldSkipStep(const FlowStep& step) const {
    if (step.type == StepType::Dialogue) return activeMode != GameMode::Normal;
    const GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    return activeMode == GameMode::UltraFast && scenes && step.gameSceneName != scenes->NightGameSceneName();
}

void GameFlowManager::ReportStepComplete() {
    if (activity.inOverlayDialogue) return EndOverlayDialogue();
    AdvanceToNextStep();
}

void GameFlowManager::AdvanceToNextStep() {
    if (!IsRunning()) return;
    const FlowStep* step = StepAt(++index);
    while (step && ShouldSkipStep(*step)) step = StepAt(++index);
    if (!step) return FinalizeCurrentGame();

    const int enteredIndex = index;  // A step with nothing to play moves on from within.
    ApplyStepMusic(StepThatSetsMusic(*step));
    // Cleared only after the music has been chosen, since that choice reads it. From the next step
    // on, KeepCurrent really keeps what is playing.
    activity.isResumingFromSave = false;
    if (step->type == StepType::GameScene) {
        EnterGameSceneStep(*step);
    } else {
        EnterDialogueStep(*step);
    }
    // If step 3 has nothing to play, step 4 is entered and announced from within, and the event
    // for 3 follows with its own index.
    OnStepStarted.Raise(enteredIndex, *step);
}

// After a load there is no music to keep, so an earlier step lends its own.
const FlowStep& GameFlowManager::StepThatSetsMusic(const FlowStep& step) const {
    // The search begins at the current step. If steps 4 and 3 keep the current music and 2 sets
    // some, resuming at 4 returns 2. Stop counts as a setting too, so the search ends there in
    // silence.
    for (int lender = index; activity.isResumingFromSave && lender >= 0; --lender) {
        if (steps[lender].musicBehavior != StepMusicBehavior::KeepCurrent) return steps[lender];
    }
    return step;
}

void GameFlowManager::ApplyStepMusic(const FlowStep& step) {
    AudioManager* audio = AudioManager::Instance;
    if (!audio || step.musicBehavior == StepMusicBehavior::KeepCurrent) return;
    if (step.musicBehavior == StepMusicBehavior::Stop) {
        return audio->StopManagedMusic(step.useFadeTransition, step.fadeOutDuration);
    }
    audio->PlayManagedMusic(step.musicClips, step.playMode, step.musicVolume, step.useFadeTransition,
                            step.fadeOutDuration, step.fadeInDuration);
}

void GameFlowManager::EnterDialogueStep(const FlowStep& step) {
    if (!step.dialogueGraph) return ReportStepComplete();
    GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    // The run stays on this step, as nothing reports it complete.
    if (!scenes) return Log::Error("[GameFlow] GlobalSceneManager 不存在");
    if (scenes->CurrentBaseScene() == scenes->DialogueSceneName()) return StartStepGraph(step.dialogueGraph);
    scenes->LoadDialogue(WhileAlive([this, graph = step.dialogueGraph] { StartStepGraph(graph); }));
}

void GameFlowManager::StartStepGraph(NodeGraphComponent* graph) {
    // A load has emptied the bag; an auto-save made now would keep it so.
    if (NewSaveSystem* saves = NewSaveSystem::Instance) saves->ForceRestorePendingInventoryNow();
    StartGraph(graph);
    PerformAutoSave();
}

void GameFlowManager::EnterGameSceneStep(const FlowStep& step) {
    if (IsBlank(step.gameSceneName)) return ReportStepComplete();
    // Reset on entry, so that the readiness of an earlier scene does not carry over to this one.
    activity.gameSceneReadyForAutoSave = false;
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) scenes->LoadBaseScene(step.gameSceneName, {}, true);
}

void GameFlowManager::PlayOverlayDialogue(NodeGraphComponent* graph, Callback onComplete) {
    // With no graph the callback still runs, so a caller that waits for the end can go on.
    if (!graph) return Notify(onComplete);
    // A request made during another overlay is dropped together with its callback, and the first
    // overlay keeps its own.
    if (activity.inOverlayDialogue) return;
    activity.overlayDialogueComplete = std::move(onComplete);
    SetInOverlayDialogue(true);
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) {
        scenes->LoadDialogueOverlay([graph = Ref(graph)] { StartGraph(graph); });
    }
}

void GameFlowManager::EndOverlayDialogue() {
    // The callback is moved out and the flag cleared before the unload, so a callback that starts
    // another overlay is not turned away.
    Callback onComplete = std::exchange(activity.overlayDialogueComplete, {});
    SetInOverlayDialogue(false);
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) scenes->UnloadDialogueOverlay(std::move(onComplete));
}

void GameFlowManager::SetInOverlayDialogue(bool playing) {
    activity.inOverlayDialogue = playing;
    if (InventoryUIManager* bag = InventoryUIManager::Instance) bag->SetDialogueOverlayActive(playing);
}

}  // namespace afterhours
