/*
 * Runs a search day from the map preview to the way out. Each frame it starts the bus once the
 * clock allows, decides whether searching is possible and picks the context button's action.
 * Completed activities raise a count that opens the evacuation zone when it reaches the required
 * total. The day ends by early evacuation or at the deadline; both pass through EndDay, and the
 * loot is then committed or discarded before ExitSearchGame reports the step complete.
 */
#include "game/search/SearchGameManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/platform/Input.h"
#include "engine/scene/Transform.h"
#include "game/items/InventoryManager.h"
#include "game/progress/GameStatsTracker.h"
#include "game/run/GameFlowManager.h"
#include "game/run/MainUIManager.h"
#include "game/search/BusIntroController.h"
#include "game/search/CameraZoomController.h"
#include "game/search/GameTimeSystem.h"
#include "game/search/map/ActivityPoint.h"
#include "game/search/map/EvacuationEntrance.h"
#include "game/search/map/MapGenerator.h"
#include "game/search/missedbus/SearchTimeoutSettlementController.h"
#include "game/search/player/PlayerController2D.h"
#include "game/search/player/SearchSystem.h"
#include "game/search/screen/SearchGameUIManager.h"
#include "game/settings/AudioManager.h"
#include "game/settings/Reach.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

namespace {

// Without a MainUIManager the message is dropped.
void ShowNotification(std::string message) {
    if (MainUIManager::Instance) MainUIManager::Instance->ShowNotification(std::move(message));
}

}  // namespace

void SearchGameManager::Describe(Fields& fields) {
    fields("mapGenerator", mapGenerator)("gameTimeSystem", gameTimeSystem)("playerRoot", playerRoot);
    fields("searchSystem", searchSystem)("cameraZoomController", cameraZoomController)("busIntro", busIntro);
    fields("previewSpeedMultiplier", previewSpeedMultiplier)("previewAlpha", previewAlpha);
    fields("busTriggerMinutes", busTriggerMinutes)("busOrthographicSize", busOrthographicSize);
    fields("ambientSound", ambientSound)("evacuationOpenSound", evacuationOpenSound);
    fields("activitySpawnCount", activitySpawnCount)("activitySpawnEntries", activitySpawnEntries,
                                                     Reach::MapActivities);
    fields("timeoutSettlementController", timeoutSettlementController)("activityPoints", activityPoints);
    fields("evacuationEntrance", evacuationEntrance)("playerSpawnPoint", playerSpawnPoint);
    fields("spawnPlayerAfterMapGeneration", spawnPlayerAfterMapGeneration);
}

void SearchGameManager::OnUpdate() {
    // The state must have left MapPreview by the next update, or a second BusSequence would start.
    if (state == GameState::MapPreview && gameTimeSystem->CurrentMinutes() >= busTriggerMinutes) {
        StartRoutine(BusSequence());
    }
    // A running search counts as well as free control, because the player may be unable to move
    // during one, and disabling the system would cancel it.
    const bool canSearch = state == GameState::Playing && (IsPlayerControllable() || searchSystem->IsSearching());
    searchSystem->SetEnabled(canSearch && !IsInsideOpenZone());
    // The key can be passed on from anywhere, as PerformEarlyEvacuation itself checks the state
    // and the zone.
    if (Input::WasPressed(Key::E)) PerformEarlyEvacuation();
    RefreshContextButtonState();
}

bool SearchGameManager::IsPlayerControllable() const {
    return state == GameState::Playing && playerRoot->Owner().IsActive() && playerRoot->canMove;
}

bool SearchGameManager::IsInsideOpenZone() const {
    return evacuationOpen && evacuationEntrance->IsPlayerInside();
}

void SearchGameManager::SetPlayerMovementEnabled(bool enabled) {
    // First, for a cancelled search gives the movement back.
    if (!enabled) searchSystem->SetEnabled(false);
    playerRoot->canMove = enabled;
    RefreshContextButtonState();
}

void SearchGameManager::SetActivitiesInteractable(bool interactable) {
    for (ActivityPoint* point : activityPoints) point->SetEnabled(interactable);
}

void SearchGameManager::UpdateNearbyActivity() {
    // The current activity is kept while it can be joined, so the offer does not jump between two
    // points within reach. Otherwise the first joinable one in list order is taken, not the
    // nearest.
    if (currentNearbyActivity && currentNearbyActivity->CanBeJoined()) return;
    const auto found = std::ranges::find_if(activityPoints, [](const auto& point) { return point->CanBeJoined(); });
    currentNearbyActivity = found == activityPoints.end() ? nullptr : *found;
}

void SearchGameManager::RefreshContextButtonState() {
    using enum SearchGameUIManager::ContextButtonState;
    UpdateNearbyActivity();
    // The order sets the priority. A running search comes first because the player may not be
    // controllable during it; then evacuation goes before an activity, and an activity before a
    // new search.
    const auto button = [this] {
        if (state == GameState::Playing && searchSystem->IsSearching()) return Search;
        if (!IsPlayerControllable()) return None;
        if (IsInsideOpenZone()) return Evacuate;
        if (currentNearbyActivity) return JoinActivity;
        return searchSystem->HasSearchTarget() ? Search : None;
    }();
    SearchGameUIManager::Instance->SetEarlyEvacuationPrompt(button == Evacuate);
    SearchGameUIManager::Instance->SetContextButton(button);
}

void SearchGameManager::TriggerCurrentActivity() {
    // Mirrors the button's priority: inside the open zone the action is evacuation, so no activity
    // starts there.
    if (!IsPlayerControllable() || IsInsideOpenZone() || !currentNearbyActivity) return;
    currentNearbyActivity->MobileInteract();
    RefreshContextButtonState();
}

void SearchGameManager::PlayActivityDialogue(NodeGraphComponent* graph, float timeCost, Callback onComplete) {
    if (AcceptsActions()) StartRoutine(ActivityDialogueRoutine(graph, timeCost, std::move(onComplete)));
}

// The parameters are taken by value because a coroutine keeps copies of them across its waits,
// while a reference could dangle by then.
Routine SearchGameManager::ActivityDialogueRoutine(Ref<NodeGraphComponent> graph, float timeCost, Callback onComplete) {
    if (graph) {
        inDialogue = true;
        // The former value is remembered, so a clock that was already paused stays paused after
        // the dialogue.
        const bool wasPaused = std::exchange(gameTimeSystem->isPaused, true);
        SetPlayerMovementEnabled(false);
        const Completion done;
        GameFlowManager::Instance->PlayOverlayDialogue(graph, done.Signal());
        co_await done;
        inDialogue = false;
        gameTimeSystem->isPaused = wasPaused;
        // Movement comes back before the time is charged. The other way round, it would undo the
        // lock that EndDay sets if the cost ends the day.
        SetPlayerMovementEnabled(true);
    }
    if (timeCost > 0) gameTimeSystem->AdvanceTime(timeCost);
    // The charge may pass the deadline: at 1000 minutes, a cost of 30 goes beyond 1020. The state
    // is therefore checked again, and a day that is over reports no completion.
    if (state == GameState::Playing) Notify(onComplete);
}

void SearchGameManager::OnActivityCompleted(ActivityPoint& point) {
    if (point.IsRequired()) ++requiredCompleted;
    UpdateProgress();
}

void SearchGameManager::UpdateProgress() {
    SearchGameUIManager::Instance->UpdateActivityStatus(requiredCompleted, requiredTotal);
    // With no required activities, 0 >= 0 opens the entrance at the first update.
    if (requiredCompleted >= requiredTotal) OpenEvacuationEntrance();
    RefreshContextButtonState();
}

void SearchGameManager::OpenEvacuationEntrance() {
    // UpdateProgress calls this again for each activity finished after the goal is met; the
    // exchange keeps the sound and the notification from repeating.
    if (std::exchange(evacuationOpen, true)) return;
    SetActive(evacuationEntrance, true);
    SearchGameUIManager::Instance->SetEvacuationHint(true);
    AudioManager::PlaySFX(evacuationOpenSound);
    // The hour is fixed in the text. It agrees with the clock's default deadline, 1020 / 60 = 17,
    // and has to be changed along with it.
    ShowNotification("所有活动完成！请在 17:00 前到达大巴位置！");
}

void SearchGameManager::PerformEarlyEvacuation() {
    if (!AcceptsActions() || !IsInsideOpenZone()) return;
    EndDay();
    Evacuate();
}

void SearchGameManager::OnDeadlineReached() {
    // After an early evacuation the day is already over, and a late deadline must not settle the
    // loot a second time.
    if (state == GameState::DeadlineReached) return;
    gameTimeSystem->isPaused = true;
    EndDay();
    // Standing in the open zone when time runs out still counts as an escape. EndDay leaves
    // evacuationOpen alone, so the check holds after it.
    if (IsInsideOpenZone()) return Evacuate();

    GameStatsTracker::Instance->ReportSearchTimeout();
    ShowNotification(requiredCompleted < requiredTotal ? "未完成全部必需活动，物品已丢失！"
                                                       : "未能及时撤离，物品已丢失！");
    StartRoutine(PlayTimeoutFailureAndExit());
}

void SearchGameManager::EndDay() {
    // The state changes first, so the button refresh inside SetPlayerMovementEnabled already sees
    // the day as over and offers nothing.
    state = GameState::DeadlineReached;
    SetPlayerMovementEnabled(false);
    SearchGameUIManager::Instance->SetEvacuationHint(false);
}

void SearchGameManager::Evacuate() {
    // The loot is committed before the exit routine's wait, so it does not depend on that routine
    // running to its end.
    InventoryManager::Instance->CommitSearchGameLoot();
    ShowNotification("安全撤离成功！");
    StartRoutine(ExitSearchGame());
}

Routine SearchGameManager::PlayTimeoutFailureAndExit() {
    if (timeoutSettlementController) co_await timeoutSettlementController->PlayRoutine(true);
    InventoryManager::Instance->DiscardSearchGameLoot();
    co_await ExitSearchGame();
}

Routine SearchGameManager::ExitSearchGame() {
    constexpr float LastLook = 2;
    AudioManager::Instance->StopMusic();
    co_await RealSeconds(LastLook);
    // This also runs after a successful evacuation, where PlayTimeoutFailureAndExit never started
    // the performance, so StopPerformance has to cope with that.
    if (timeoutSettlementController) timeoutSettlementController->StopPerformance();
    // The player may have left for the menu meanwhile.
    if (GameFlowManager::Instance->IsRunning()) GameFlowManager::Instance->ReportStepComplete();
}

void SearchGameManager::Debug_CompleteAll() {
    // Only the count is raised; the activity points themselves are not marked as done.
    // UpdateProgress then opens the entrance the usual way.
    requiredCompleted = requiredTotal;
    UpdateProgress();
}

void SearchGameManager::Debug_ShowStatus() const {
    Log::Info(
        "[SearchGame] State={0} Time={1} Progress={2}/{3} Evacuation={4} NearbyActivity={5} SearchAvailable={6} "
        "SearchSystemEnabled={7} IsSearching={8}",
        state, gameTimeSystem->GetTimeString(), requiredCompleted, requiredTotal, evacuationOpen,
        currentNearbyActivity ? currentNearbyActivity->ActivityName() : "<none>", searchSystem->HasSearchTarget(),
        searchSystem->IsEnabled(), searchSystem->IsSearching());
}

}  // namespace afterhours
