// The door loop's list of orders made by phone, which outlive turns until they are handed over.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/DeliveryCharacter.h"
#include "game/night/door/TurnEventManager.h"

namespace afterhours {
namespace {

// Without a night manager the turn counts as 0.
int CurrentTurn() {
    return NightGameManager::Instance ? NightGameManager::Instance->CurrentTurn() : 0;
}

}  // namespace

// Refuses a blank key or a missing night, and returns true once the order is listed. Odd amounts
// and delays are not refused, because AddOrder raises them to 1.
bool TurnEventManager::ScheduleDeliveryOrder(const std::string& orderKey, const std::string& displayName, int amount,
                                             int delayTurns) {
    if (IsBlank(orderKey)) {
        Log::Warning("[TurnEvent] ScheduleDeliveryOrder 失败：orderKey 为空");
        return false;
    }
    if (!NightGameManager::Instance) {
        Log::Warning("[TurnEvent] ScheduleDeliveryOrder 失败：NightGameManager 不存在");
        return false;
    }
    const auto& order = AddOrder({orderKey, displayName, amount}, delayTurns);
    Log::Info("[TurnEvent] 新增外卖订单：{0}，将在第 {1} 回合后可送达", order.DisplayLabel(), order.scheduledTurn);
    return true;
}

// Puts a copy at the end of the list with a new due turn, counted from now and not from the old
// date.
void TurnEventManager::RequeueDeliveryOrder(const PendingDeliveryOrderData& order, int delayTurns) {
    const auto& copy = AddOrder(order, delayTurns);
    Log::Info("[TurnEvent] 外卖订单重新排期：{0} -> 第 {1} 回合", copy.DisplayLabel(), copy.scheduledTurn);
}

// An order is not due in the turn it is placed: on turn 3 a delay of 0 is raised to 1 and gives
// turn 4. The returned reference points into the list, so use it before the list changes again.
const PendingDeliveryOrderData& TurnEventManager::AddOrder(PendingDeliveryOrderData order, int delayTurns) {
    order.amount = std::max(1, order.amount);
    order.scheduledTurn = CurrentTurn() + std::max(1, delayTurns);
    return scheduledDeliveryOrders.emplace_back(std::move(order));
}

// Overdue orders count too: one set for turn 4 is still due on turn 6. Without a courier nothing
// is due, and the orders stay listed.
bool TurnEventManager::IsDeliveryDue() const {
    const auto isDue = [](const PendingDeliveryOrderData& order) { return order.scheduledTurn <= CurrentTurn(); };
    return deliveryCharacterInstance && std::ranges::any_of(scheduledDeliveryOrders, isDue);
}

// Takes the order with the earliest turn, and among equals the one listed first: with turns 5, 4,
// 4 it is the second entry. From here on the order is off the list unless RequeueDeliveryOrder
// adds it again.
std::optional<PendingDeliveryOrderData> TurnEventManager::TryDequeueDueDeliveryOrder() {
    if (!IsDeliveryDue()) return std::nullopt;
    const auto earliest =
        std::ranges::min_element(scheduledDeliveryOrders, {}, &PendingDeliveryOrderData::scheduledTurn);
    // Copied out first, because erase destroys the entry.
    const PendingDeliveryOrderData order = *earliest;
    scheduledDeliveryOrders.erase(earliest);
    return order;
}

// Expects a courier to exist, which IsDeliveryDue has confirmed for an order taken from the list.
// He is switched on before the delivery starts and switches himself off after telling the
// callback.
void TurnEventManager::PresentDelivery(const PendingDeliveryOrderData& order) {
    SetActive(deliveryCharacterInstance, true);
    deliveryCharacterInstance->TriggerDelivery(order,
                                               WaitAgainAfter("[TurnEvent] 外卖事件结束：" + order.DisplayLabel()));
}

}  // namespace afterhours
