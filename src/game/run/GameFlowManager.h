#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Files.h"
#include "engine/scene/Component.h"
#include "game/progress/NightVisitPlanSaveData.h"
#include "game/run/FlowStep.h"
#include "game/run/StartingItemEntry.h"
#include "game/settings/GameModeSettings.h"
#include "game/shell/Nickname.h"

namespace afterhours {

enum class GameSessionEndingType;

// Drives one run of the second game through its authored steps, and holds what the run remembers between scenes. A
// step's scene calls NotifyGameSceneReady when it is set up and ReportStepComplete, once, when it is over.
class GameFlowManager final : public Component, public Singleton<GameFlowManager> {
public:
    enum class FlowState { MainMenu, Running, Finished };

    static constexpr std::string_view DefaultNickname = afterhours::DefaultNickname;
    // For the modes that skip the story in which the room-mate is chosen.
    static constexpr std::string_view DefaultRoommate = "铁罐";

    void Describe(Fields& fields) override;
    void OnCreated() override;

    // The choice that every new run starts with.
    static GameMode LoadSavedGameModeFromPrefs();
    static GameDifficulty LoadSavedDifficultyFromPrefs();
    static void SaveModeAndDifficultyToPrefs(GameMode mode, GameDifficulty difficulty);
    static void ApplyModeAndDifficultyFromPrefs();

    FlowState State() const { return state; }
    bool IsRunning() const { return state == FlowState::Running; }
    int CurrentIndex() const { return index; }
    const std::vector<FlowStep>& Steps() const { return steps; }
    GameMode ActiveMode() const { return activeMode; }
    GameDifficulty ActiveDifficulty() const { return activeDifficulty; }
    bool IsHardLikeDifficulty() const;
    // As the player typed it: put it in <noparse> before it goes into rich text.
    const std::string& PlayerNickname() const { return run.playerNickname; }
    const std::string& ChosenRoommate() const { return run.chosenRoommate; }
    void SetChosenRoommate(std::string name) { run.chosenRoommate = std::move(name); }
    bool GaveOmbrelDrink() const { return run.gaveOmbrelDrink; }
    bool InOverlayDialogue() const { return activity.inOverlayDialogue; }
    bool IsGameSceneReadyForAutoSave() const { return activity.gameSceneReadyForAutoSave; }
    // -1 if the run makes no auto-saves.
    int CurrentAutoSaveSlot() const { return run.autoSaveSlot; }
    const std::vector<StartingItemEntry>& UltraFastStartingItems() const { return ultraFastStartingItems; }

    void StartGameWithNickname(std::string_view nickname);
    void NotifyGameSceneReady();
    // Ends the overlay dialogue if one is playing, else the step.
    void ReportStepComplete();
    // Ignored while another is playing. `onComplete` runs once the overlay is gone, and may outlive the caller's scene.
    void PlayOverlayDialogue(NodeGraphComponent* graph, Callback onComplete = {});
    void FinishGame(GameSessionEndingType endingType, const std::string& reason);
    void FinalizeCurrentGame();
    void ReturnToMainMenu();
    void PrepareForExternalSceneLeave();

    // A save by hand; the result says why it failed.
    FileResult SaveGame(int slotIndex);
    void PerformAutoSave();
    void LoadGame(int slotIndex);
    // For the save system, which ends a load with ResumeFromStep.
    void RestoreNickname(std::string_view nickname);
    void RestoreRoommate(std::string roommate);
    void RestoreOmbrelDrinkFlag(bool value) { run.gaveOmbrelDrink = value; }
    void ResumeFromStep(int stepIndex, GameMode mode);
    Picture* GetSaveDetailSpriteForStep(int stepIndex) const;
    Picture* GetCurrentSaveDetailSprite() const { return GetSaveDetailSpriteForStep(index); }

    // There is at most one planned visit; a new one replaces it.
    void RecordOmbrelDrinkEvent();
    void ScheduleNightVisit(const std::string& studentName, int latestTurnInclusive);
    bool HasPendingNightVisit(std::string_view studentName) const;
    bool ShouldForceNightVisitThisTurn(std::string_view studentName, int currentTurn) const;
    void ConsumeNightVisit(std::string_view studentName);
    void ClearNightVisitPlan() { run.nightVisitPlan.reset(); }
    std::optional<NightVisitPlanSaveData> CaptureNightVisitPlan() const { return run.nightVisitPlan; }
    void RestoreNightVisitPlan(std::optional<NightVisitPlanSaveData> data);

    Event<int, const FlowStep&> OnStepStarted;
    Event<> OnFlowFinished;

private:
    // What a run remembers; a return to the menu forgets it.
    struct Memory {
        std::string playerNickname{DefaultNickname};
        std::string chosenRoommate;
        bool gaveOmbrelDrink = false;
        std::optional<NightVisitPlanSaveData> nightVisitPlan;
        int autoSaveSlot = -1;
        bool startingMoneyGranted = false;
        bool ultraFastItemsGranted = false;
    };

    // What is going on within the current step.
    struct Activity {
        bool inOverlayDialogue = false;
        Callback overlayDialogueComplete;
        bool gameSceneReadyForAutoSave = false;
        bool isResumingFromSave = false;
    };

    void SetNickname(std::string_view nickname);
    void AdoptStoredModeAndDifficulty();
    void StartGameInternal();
    void ComeToRest(FlowState restingState);
    static void ResetPersistentRuntimeForFreshSession();
    void SyncStatsMeta() const;

    const FlowStep* StepAt(int stepIndex) const;
    bool ShouldSkipStep(const FlowStep& step) const;
    void AdvanceToNextStep();
    static void ApplyStepMusic(const FlowStep& step);
    const FlowStep& StepThatSetsMusic(const FlowStep& step) const;
    void EnterDialogueStep(const FlowStep& step);
    void StartStepGraph(NodeGraphComponent* graph);
    void EnterGameSceneStep(const FlowStep& step);
    void EndOverlayDialogue();
    void SetInOverlayDialogue(bool playing);

    bool IsSearchStepOnScreen() const;
    bool HasReachedInitialGrantPoint(int stepIndex) const;
    float GetStartingMoneyByDifficulty() const;
    void GrantDefaultStartingMoney();
    void GrantUltraFastStartingItems();

    std::vector<FlowStep> steps;
    bool enableAutoSave = true;
    float normalStartingMoney = 100;
    float hardStartingMoney = 70;
    float rationalSlaveStartingMoney = 70;
    std::vector<StartingItemEntry> ultraFastStartingItems;

    FlowState state = FlowState::MainMenu;
    int index = -1;
    GameMode activeMode = GameMode::Normal;
    GameDifficulty activeDifficulty = GameDifficulty::Normal;
    Memory run;
    Activity activity;
};

}  // namespace afterhours
