/*
 * Runs the door as a loop of waiting, readying, clicking and playing an event. StartTurnEvents
 * fills the queue, PresentNextKnock moves its front into pendingCharacter, and a countdown then
 * opens the door to clicks. OnDoorClicked acts on what NextCaller picks, and a knocker's closing
 * callback presents the next one. BusyDoor and ReadyDoor keep isDoorReady, the door's
 * interactability and its highlight in step. Saving stores characters by guid, and restoring looks
 * them up again.
 */
#include "game/night/door/TurnEventManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/missions/FieldMissionCharacter.h"
#include "game/missions/FieldMissionManager.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/DeliveryCharacter.h"
#include "game/night/door/InteractableDoor.h"
#include "game/night/door/KnockDraw.h"
#include "game/night/door/NothingHappenedCharacter.h"
#include "game/progress/GameStatsTracker.h"

namespace afterhours {
namespace {

// Lower limit for a wait resumed from a save: 0.02 s left becomes 0.1 s, while 1.4 s stays.
constexpr float ShortestRestoredWait = 0.1f;

void ReportKnock(const InteractableItemCharacter& knocker) {
    const auto& stats = GameStatsTracker::Instance;
    if (!stats) return;
    if (knocker.characterType == CharacterType::Instructor) return stats->ReportInstructorKnockEvent();
    if (knocker.characterType == CharacterType::Sweeper) return stats->ReportSweeperKnockEvent();
    stats->ReportOtherKnockEvent();
}

InteractableItemCharacter* FindCharacter(const std::string& guid) {
    return dynamic_cast<InteractableItemCharacter*>(NightGameManager::Instance->TryGetItem(guid));
}

}  // namespace

void TurnEventManager::Describe(Fields& fields) {
    fields("waitBetweenEvents", waitBetweenEvents)("door", door)("nothingHappenedPrefab", nothingHappenedPrefab);
    fields("fieldMissionInstance", fieldMissionInstance)("minFieldMissionTurn", minFieldMissionTurn);
    fields("deliveryCharacterInstance", deliveryCharacterInstance);
}

void TurnEventManager::StartTurnEvents() {
    fieldMissionOfferedThisTurn = false;
    const KnockDraw::Queue drawn = KnockDraw::BuildKnockQueueInternal(*NightGameManager::Instance);
    KnockDraw::LogActualKnockDrawResult(*NightGameManager::Instance, drawn);
    // Knockers left over from the previous turn are replaced, while scheduled deliveries carry
    // over.
    knockQueue.assign(drawn.begin(), drawn.end());
    Log::Info("[TurnEvent] 本回合敲门事件：{0}，待送外卖：{1}", knockQueue.size(), scheduledDeliveryOrders.size());
    PresentNextKnock();
}

void TurnEventManager::PresentNextKnock() {
    if (knockQueue.empty()) {
        pendingCharacter = nullptr;
        Log::Info("[TurnEvent] 队列清空，门就绪，等待开门");
    } else {
        pendingCharacter = knockQueue.front();
        knockQueue.pop_front();
        Log::Info("[TurnEvent] 下一位：{0}，等待 {1}s（剩余 {2}）", pendingCharacter->ObjectName(), waitBetweenEvents,
                  knockQueue.size());
    }
    // The wait runs with an empty queue too; the door then becomes ready with nobody pending, and
    // NextCaller decides what it brings.
    StartWait(waitBetweenEvents);
}

void TurnEventManager::WithdrawKnock(const InteractableItemCharacter& character) {
    std::erase_if(knockQueue, [&](const InteractableItemCharacter* each) { return each == &character; });
    // Only the loss of the pending character restarts the wait. Removing someone further back
    // leaves the current countdown alone.
    if (PendingCharacter() == &character) PresentNextKnock();
}

void TurnEventManager::DebugInjectCharacterToCurrentTurn(InteractableItemCharacter* character) {
    if (!character) return;
    knockQueue.emplace_front(character);
    Log::Info("[TurnEvent] 调试加入敲门队列最前方：{0}", character->ObjectName());
    if (!pendingCharacter) PresentNextKnock();
}

void TurnEventManager::StartWait(float seconds) {
    // The door is closed to clicks before the timer starts, and restarting the one handle keeps an
    // older countdown from readying the door early.
    BusyDoor();
    RestartRoutine(waitRoutine, WaitThenReadyDoor(seconds));
}

Callback TurnEventManager::WaitAgainAfter(std::string logLine) {
    return WhileAlive([this, logLine = std::move(logLine)] {
        Log::Info(logLine);
        StartWait(waitBetweenEvents);
    });
}

Routine TurnEventManager::WaitThenReadyDoor(float delay) {
    // The countdown lives in a field so that CaptureTurnEventState can save it midway. A delay of
    // zero or less skips the loop and readies the door at once.
    for (remainingWait = delay; remainingWait > 0; remainingWait -= Time::Delta()) co_await NextFrame();
    // The last frame can overshoot: 0.01 left minus 0.016 is -0.006.
    remainingWait = 0;
    ReadyDoor();
    Log::Info("[TurnEvent] 门就绪，等待点击：{0}", pendingCharacter ? pendingCharacter->ObjectName() : "无人");
}

void TurnEventManager::ReadyDoor() {
    isDoorReady = true;
    door->SetInteractable(true);
    door->StartHighlight();
    // RestoreFromSave comes through here as well, so a knock that was pending at a ready door
    // sounds again.
    if (pendingCharacter) pendingCharacter->PlayKnockSound();
}

void TurnEventManager::BusyDoor() {
    isDoorReady = false;
    door->SetInteractable(false);
    door->StopHighlight();
}

TurnEventManager::Caller TurnEventManager::NextCaller() const {
    if (pendingCharacter) return Caller::Knocker;
    if (IsDeliveryDue()) return Caller::Delivery;
    return ShouldOfferFieldMission() ? Caller::FieldMission : Caller::Nobody;
}

void TurnEventManager::OnDoorClicked() {
    if (!isDoorReady) return;
    // Closing the door before the event starts makes a second click return at the check above.
    BusyDoor();
    switch (NextCaller()) {
        case Caller::Knocker: return OpenDoorForPendingCharacter();
        // value() throws if no order comes back, so IsDeliveryDue and the dequeue must agree on
        // what is due.
        case Caller::Delivery: return PresentDelivery(TryDequeueDueDeliveryOrder().value());
        case Caller::FieldMission: return PresentFieldMission();
        case Caller::Nobody: return PresentNothingHappened();
    }
}

void TurnEventManager::OpenDoorForPendingCharacter() {
    InteractableItemCharacter& knocker = *std::exchange(pendingCharacter, nullptr);
    ReportKnock(knocker);
    knocker.ResetKnockCounter();
    knocker.PlayDoorEvent(WhileAlive([this] { PresentNextKnock(); }));
}

bool TurnEventManager::ShouldOfferFieldMission() const {
    const auto& night = NightGameManager::Instance;
    const auto& missions = FieldMissionManager::Instance;
    return !fieldMissionOfferedThisTurn && fieldMissionInstance && night &&
           night->CurrentTurn() >= minFieldMissionTurn && missions && missions->ActiveMissionCount() <= 0;
}

void TurnEventManager::PresentFieldMission() {
    fieldMissionOfferedThisTurn = true;
    const auto putOff = [this] {
        Log::Info("[TurnEvent] 打野事件：玩家选择再等等看，门重新就绪");
        // Clearing the flag lets the offer come back in the same turn. The other callback leaves
        // it set, so a finished event isn't offered again until StartTurnEvents resets it.
        fieldMissionOfferedThisTurn = false;
        StartWait(waitBetweenEvents);
    };
    SetActive(fieldMissionInstance, true);
    fieldMissionInstance->TriggerFieldMissionEvent(WhileAlive(putOff),
                                                   WaitAgainAfter("[TurnEvent] 打野事件结束，门重新就绪"));
}

void TurnEventManager::PresentNothingHappened() {
    const auto endTurn = [] {
        Log::Info("[TurnEvent] 玩家选择结束这一刻，进入下一回合");
        NightGameManager::Instance->NextTurn();
    };
    Instantiate(nothingHappenedPrefab, this)
        ->TriggerNothingEvent(WaitAgainAfter("[TurnEvent] 玩家选择再等等看"), endTurn);
}

TurnEventSaveData TurnEventManager::CaptureTurnEventState() const {
    TurnEventSaveData state;
    state.isDoorReady = isDoorReady;
    state.isWaitingBetweenEvents = static_cast<bool>(waitRoutine);
    state.remainingWait = remainingWait;
    state.fieldMissionOfferedThisTurn = fieldMissionOfferedThisTurn;
    // The pending character is saved apart because it has already left the queue.
    if (pendingCharacter) state.pendingCharacterGuid = pendingCharacter->ItemGuid();
    for (const auto& character : knockQueue) state.knockQueueGuids.push_back(character->ItemGuid());
    state.pendingDeliveryOrders = scheduledDeliveryOrders;
    return state;
}

void TurnEventManager::RestoreFromSave(const TurnEventSaveData& state) {
    // A countdown from before the load must not ready the door over the restored state.
    waitRoutine.Stop();
    fieldMissionOfferedThisTurn = state.fieldMissionOfferedThisTurn;
    pendingCharacter = FindCharacter(state.pendingCharacterGuid);
    knockQueue.clear();
    for (const std::string& guid : state.knockQueueGuids) {
        if (auto* character = FindCharacter(guid)) knockQueue.emplace_back(character);
    }
    scheduledDeliveryOrders = state.pendingDeliveryOrders;
    for (auto& order : scheduledDeliveryOrders) order.amount = std::max(1, order.amount);

    if (state.isDoorReady) {
        ReadyDoor();
    } else {
        // A save made with the door busy but no countdown running gets the full wait.
        StartWait(state.isWaitingBetweenEvents ? std::max(ShortestRestoredWait, state.remainingWait)
                                               : waitBetweenEvents);
    }
    Log::Info("[TurnEvent] 从存档恢复：队列 {0}，待送外卖 {1}，pending={2}，门就绪={3}", knockQueue.size(),
              scheduledDeliveryOrders.size(), pendingCharacter ? pendingCharacter->ObjectName() : "无", isDoorReady);
}

}  // namespace afterhours
