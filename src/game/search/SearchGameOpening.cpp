
/*
 * Carries a search day from its first frame to the start of play, and holds both directions of
 * saving its layout. InitializeRoutine builds the map at random or from a pending save, then
 * registers the activities, binds the HUD and opens the preview. BusSequence later takes the
 * player off the map for the bus shot and hands over to BeginOfficialGameplay, which undoes the
 * preview and starts the clock. The phases share `state`, `originalMoveSpeed` and the camera
 * target, so they have to run in that order.
 */
#include "engine/render/FollowCamera.h"
#include "engine/scene/Transform.h"
#include "game/items/InventoryManager.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "game/search/BusIntroController.h"
#include "game/search/CameraZoomController.h"
#include "game/search/GameTimeSystem.h"
#include "game/search/SearchGameManager.h"
#include "game/search/map/ActivityPoint.h"
#include "game/search/map/MapGenerator.h"
#include "game/search/player/PlayerController2D.h"
#include "game/search/screen/SearchGameUIManager.h"
#include "game/settings/AudioManager.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {

Routine SearchGameManager::InitializeRoutine() {
    co_await NextFrame();
    co_await WaitForPersistentUI();
    // Holds the player still while the map is built; EnterMapPreviewPhase gives movement back.
    SetPlayerMovementEnabled(false);

    // Asked before the rebuild, because RebuildMapLayoutFromSave consumes the pending save, while
    // the answer is needed again at the end of this routine.
    const bool restoring = NewSaveSystem::Instance->HasPendingSearchRestore();
    restoring ? RebuildMapLayoutFromSave() : GenerateMapAndActivitiesRandomly();
    co_await NextFrame();

    if (spawnPlayerAfterMapGeneration) MovePlayerToSpawnPoint();
    // Has to come before the HUD update below, which shows the `requiredTotal` counted here.
    RegisterActivities();
    gameTimeSystem->OnDeadlineReached.Subscribe(this, &SearchGameManager::OnDeadlineReached);
    SearchGameUIManager& hud = *SearchGameUIManager::Instance;
    hud.BindToTimeSystem(gameTimeSystem);
    hud.UpdateActivityStatus(requiredCompleted, requiredTotal);
    hud.SetInitOverlay(false);
    EnterMapPreviewPhase();

    Log::Info("[SearchGame] 初始化完成{0}", restoring ? "（从存档重建）" : "");
    if (!restoring) GameFlowManager::Instance->NotifyGameSceneReady();
}

// Lets a running scene transition finish before it asks for the UI, and asks only if the UI is not
// loaded yet. The second wait covers both cases, and one more frame passes before the caller goes
// on to use the HUD.
Routine SearchGameManager::WaitForPersistentUI() {
    GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    co_await Until([scenes] { return !scenes->IsTransitioning(); });
    if (!scenes->IsPersistentUILoaded()) scenes->LoadPersistentUI();
    co_await Until([scenes] { return scenes->IsPersistentUILoaded(); });
    co_await NextFrame();
}

void SearchGameManager::GenerateMapAndActivitiesRandomly() {
    // The activities come first, so that their colliders keep the resource points away.
    activityPoints = GenerateRandomActivityPoints(activitySpawnEntries, activitySpawnCount);
    mapGenerator->GenerateRandom();
}

// The two lists fall back separately: a save with resource points but no activities gets random
// activities among the saved points. Activities are placed first here too, since the resource
// points may still be random and must keep clear of them.
void SearchGameManager::RebuildMapLayoutFromSave() {
    const std::optional<SearchGameSaveData> saved = NewSaveSystem::Instance->ConsumePendingSearchRestore();
    if (!saved) {
        Log::Warning("[SearchGame] 存档数据为空，回退到随机生成");
        return GenerateMapAndActivitiesRandomly();
    }
    activityPoints = saved->activityPoints.empty()
                         ? GenerateRandomActivityPoints(activitySpawnEntries, activitySpawnCount)
                         : RebuildActivityPointsAtPositions(activitySpawnEntries, saved->activityPoints);
    saved->resourcePoints.empty() ? mapGenerator->GenerateRandom()
                                  : mapGenerator->RebuildFromPositions(saved->resourcePoints);
}

// Records an activity by its name, which RebuildActivityPointsAtPositions later matches against
// the spawn entries. References that have become null are passed over.
SearchGameSaveData SearchGameManager::CaptureSearchGameState() const {
    SearchGameSaveData data{.resourcePoints = mapGenerator->CapturePoints()};
    for (const ActivityPoint* point : activityPoints) {
        if (point) data.activityPoints.push_back({point->ActivityName(), point->GetTransform().Position()});
    }
    return data;
}

// Adds to `requiredTotal` instead of setting it, so a second call would count the same activities
// again. Null references go first because the loop, unlike CaptureSearchGameState, does not test
// for them.
void SearchGameManager::RegisterActivities() {
    std::erase(activityPoints, nullptr);
    for (ActivityPoint* point : activityPoints) {
        if (point->IsRequired()) ++requiredTotal;
        point->OnCompleted.Subscribe(this, &SearchGameManager::OnActivityCompleted);
    }
}

void SearchGameManager::MovePlayerToSpawnPoint() {
    if (playerSpawnPoint) playerRoot->GetTransform().SetPosition(playerSpawnPoint->Position());
}

void SearchGameManager::EnterMapPreviewPhase() {
    state = GameState::MapPreview;
    // Kept before the multiplication so that BeginOfficialGameplay can put it back: a speed of 5
    // with a multiplier of 2 gives 10 in the preview and 5 in play. Entering the preview twice in
    // a row would keep the raised speed as the original.
    originalMoveSpeed = playerRoot->moveSpeed;
    playerRoot->moveSpeed *= previewSpeedMultiplier;
    playerRoot->SetOpacity(previewAlpha);
    SetActive(playerRoot, true);
    SetActivitiesInteractable(false);
    SetPlayerMovementEnabled(true);
    cameraZoomController->VirtualCamera()->target = &playerRoot->GetTransform();
    SearchGameUIManager::Instance->SetMapPreviewHint(true);
}

Routine SearchGameManager::BusSequence() {
    state = GameState::BusIntro;
    SearchGameUIManager::Instance->SetMapPreviewHint(false);
    gameTimeSystem->isPaused = true;
    SetPlayerMovementEnabled(false);
    SetActive(playerRoot, false);

    FollowCamera& camera = *cameraZoomController->VirtualCamera();
    // The zoom controller is off for as long as this routine sets the lens itself. std::exchange
    // sets the bus size and returns the old one, so a lens of 8 becomes 12 for the shot and 8
    // again afterwards.
    cameraZoomController->SetEnabled(false);
    const float originalOrthoSize = std::exchange(camera.lensSize, busOrthographicSize);
    // Without a bus intro there is no wait, and the camera settings are put back in the same step.
    if (busIntro) {
        camera.target = &busIntro->GetTransform();
        camera.Snap();
        co_await busIntro->PlayRoutine();
    }
    camera.lensSize = originalOrthoSize;
    camera.target = &playerRoot->GetTransform();
    cameraZoomController->SetEnabled(true);
    BeginOfficialGameplay();
}

void SearchGameManager::BeginOfficialGameplay() {
    playerRoot->moveSpeed = originalMoveSpeed;
    playerRoot->SetOpacity(1);
    // Moved while still inactive after BusSequence, so the player appears at the spawn point and
    // not where the preview ended.
    MovePlayerToSpawnPoint();
    SetActive(playerRoot, true);
    gameTimeSystem->isPaused = false;
    SetActivitiesInteractable(true);
    // AcceptsActions is false until this is set.
    state = GameState::Playing;
    SetPlayerMovementEnabled(true);
    InventoryManager::Instance->BeginSearchGameLootTracking();
    if (ambientSound) AudioManager::Instance->PlayMusic(ambientSound);
    Log::Info("[SearchGame] 正式开始游戏");
}

}  // namespace afterhours
