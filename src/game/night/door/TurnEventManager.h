#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/night/door/InteractableItemCharacter.h"
#include "game/progress/NightGameSaveData.h"

namespace afterhours {

class DeliveryCharacter;
class FieldMissionCharacter;
class InteractableDoor;
class NothingHappenedCharacter;

// The door loop. It presents the turn's knockers one at a time; with nobody waiting, the door brings a delivery, the
// offer of a field mission, or the quiet corridor, where the turn can be ended.
class TurnEventManager : public Component, public Singleton<TurnEventManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }

    void StartTurnEvents();
    void PresentNextKnock();
    void OnDoorClicked();

    bool IsDoorReady() const { return isDoorReady; }
    bool HasPendingCharacter() const { return PendingCharacter() != nullptr; }
    InteractableItemCharacter* PendingCharacter() const { return pendingCharacter; }
    // The pending character is no longer in the queue.
    template <class T>
    bool IsCharacterInQueue() const {
        for (const auto& character : knockQueue) {
            if (dynamic_cast<T*>(character.Get())) return true;
        }
        return false;
    }
    // For one who has come in some other way than by the door.
    void WithdrawKnock(const InteractableItemCharacter& character);
    void DebugInjectCharacterToCurrentTurn(InteractableItemCharacter* character);

    // An order comes on the next turn at the earliest.
    bool ScheduleDeliveryOrder(const std::string& orderKey, const std::string& displayName, int amount, int delayTurns);
    void RequeueDeliveryOrder(const PendingDeliveryOrderData& order, int delayTurns);

    // What opening the door would bring now.
    enum class Caller { Knocker, Delivery, FieldMission, Nobody };
    Caller NextCaller() const;

    TurnEventSaveData CaptureTurnEventState() const;
    void RestoreFromSave(const TurnEventSaveData& state);

private:
    void StartWait(float seconds);
    Callback WaitAgainAfter(std::string logLine);
    Routine WaitThenReadyDoor(float delay);
    void ReadyDoor();
    void BusyDoor();

    const PendingDeliveryOrderData& AddOrder(PendingDeliveryOrderData order, int delayTurns);
    bool IsDeliveryDue() const;
    std::optional<PendingDeliveryOrderData> TryDequeueDueDeliveryOrder();
    bool ShouldOfferFieldMission() const;
    void OpenDoorForPendingCharacter();
    void PresentDelivery(const PendingDeliveryOrderData& order);
    void PresentFieldMission();
    void PresentNothingHappened();

    float waitBetweenEvents = 3;
    Ref<InteractableDoor> door;
    TemplateOf<NothingHappenedCharacter> nothingHappenedPrefab;
    Ref<FieldMissionCharacter> fieldMissionInstance;
    Ref<DeliveryCharacter> deliveryCharacterInstance;
    int minFieldMissionTurn = 3;

    std::deque<Ref<InteractableItemCharacter>> knockQueue;
    Ref<InteractableItemCharacter> pendingCharacter;
    std::vector<PendingDeliveryOrderData> scheduledDeliveryOrders;
    bool fieldMissionOfferedThisTurn = false;
    float remainingWait = 0;
    bool isDoorReady = false;
    RoutineHandle waitRoutine;
};

}  // namespace afterhours
