#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/progress/SaveParticipants.h"
#include "game/search/map/ActivityLayout.h"

namespace afterhours {

class AudioClip;
class BusIntroController;
class CameraZoomController;
class EvacuationEntrance;
class GameTimeSystem;
class MapGenerator;
class NodeGraphComponent;
class PlayerController2D;
class SearchSystem;
class SearchTimeoutSettlementController;

// Directs a search day: a ghostly look round the map, the bus's arrival, then searching and activities against the
// clock. Boarding the bus keeps the day's loot; missing it loses all. Either way the run goes on.
class SearchGameManager final : public Component, public Singleton<SearchGameManager>, public ISearchSaveSource {
public:
    enum class GameState { Initializing, MapPreview, BusIntro, Playing, DeadlineReached };

    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }
    void OnFirstFrame() override { StartRoutine(InitializeRoutine()); }
    void OnUpdate() override;

    GameState State() const { return state; }
    PlayerController2D& Player() const { return *playerRoot; }
    bool IsPlayerControllable() const;
    const std::vector<Ref<ActivityPoint>>& ActivityPoints() const { return activityPoints; }
    const std::vector<ActivitySpawnEntry>& ActivitySpawnEntries() const { return activitySpawnEntries; }

    void TriggerCurrentActivity();
    // Plays the graph, if any, with the clock stopped, then spends the time. `onComplete` is not called if that ends
    // the day. Ignored outside the search proper and during another dialogue.
    void PlayActivityDialogue(NodeGraphComponent* graph, float timeCost, Callback onComplete);
    void PerformEarlyEvacuation();

    void GenerateMapAndActivitiesRandomly();
    SearchGameSaveData CaptureSearchGameState() const override;

    void Debug_CompleteAll();
    void Debug_ShowStatus() const;

private:
    Routine InitializeRoutine();
    static Routine WaitForPersistentUI();
    void RebuildMapLayoutFromSave();
    void RegisterActivities();
    void MovePlayerToSpawnPoint();
    void EnterMapPreviewPhase();
    Routine BusSequence();
    void BeginOfficialGameplay();

    void SetPlayerMovementEnabled(bool enabled);
    void SetActivitiesInteractable(bool interactable);
    bool IsInsideOpenZone() const;
    bool AcceptsActions() const { return state == GameState::Playing && !inDialogue; }
    void UpdateNearbyActivity();
    void RefreshContextButtonState();

    Routine ActivityDialogueRoutine(Ref<NodeGraphComponent> graph, float timeCost, Callback onComplete);
    void OnActivityCompleted(ActivityPoint& point);
    void UpdateProgress();
    void OpenEvacuationEntrance();

    void OnDeadlineReached();
    void EndDay();
    void Evacuate();
    Routine PlayTimeoutFailureAndExit();
    Routine ExitSearchGame();

    Ref<MapGenerator> mapGenerator;
    Ref<GameTimeSystem> gameTimeSystem;
    Ref<PlayerController2D> playerRoot;
    Ref<SearchSystem> searchSystem;
    Ref<CameraZoomController> cameraZoomController;
    Ref<BusIntroController> busIntro;
    float previewSpeedMultiplier = 2;
    float previewAlpha = 0.4f;
    float busTriggerMinutes = 600;
    float busOrthographicSize = 12;
    Ref<AudioClip> ambientSound;
    Ref<AudioClip> evacuationOpenSound;
    int activitySpawnCount = 3;
    std::vector<ActivitySpawnEntry> activitySpawnEntries;
    Ref<SearchTimeoutSettlementController> timeoutSettlementController;
    std::vector<Ref<ActivityPoint>> activityPoints;
    Ref<EvacuationEntrance> evacuationEntrance;
    Ref<Transform> playerSpawnPoint;
    bool spawnPlayerAfterMapGeneration = true;

    GameState state = GameState::Initializing;
    int requiredCompleted = 0;
    int requiredTotal = 0;
    bool evacuationOpen = false;
    bool inDialogue = false;
    float originalMoveSpeed = 0;
    Ref<ActivityPoint> currentNearbyActivity;
};

}  // namespace afterhours
