// What the phone offers to deliver, and ordering it.

#include "game/missions/PhoneRoomItem.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/night/door/TurnEventManager.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

namespace {

// An order is saved as its key alone, which the courier looks up here.
struct DeliveryPrefabRegistry : std::map<std::string, TemplateOf<ItemBase>> {};

}  // namespace

// Entries without a prefab or key are skipped. Registering the same pair again changes nothing and
// logs nothing, so repeated calls are fine.
void PhoneRoomItem::RegisterDeliveryPrefabs() const {
    for (const DeliveryEntry& entry : deliveryEntries) {
        const std::string key = entry.OrderKey();
        if (!entry.itemPrefab || IsBlank(key)) continue;
        // Inserts only if the key is new and returns the stored entry either way; a different
        // prefab there means that two entries share a key.
        const auto registered = Service<DeliveryPrefabRegistry>().try_emplace(key, entry.itemPrefab).first;
        if (registered->second == entry.itemPrefab) continue;
        Log::Warning("[PhoneRoomItem] 重复的订单Key：{0}，已保留先注册的 prefab。", key);
    }
}

ItemBase* PhoneRoomItem::TryGetDeliveryPrefab(const std::string& orderKey) {
    const auto& registry = Service<DeliveryPrefabRegistry>();
    const auto found = registry.find(orderKey);
    return found == registry.end() ? nullptr : found->second.Get();
}

const std::vector<DeliveryEntry>& PhoneRoomItem::DeliveryOptionsFor(int turn) {
    return deliveryOptionsCache.For(turn, deliveryEntries, deliveryOptionsShownPerTurn,
                                    [](const DeliveryEntry& entry) { return entry.itemPrefab != nullptr; });
}

Talk PhoneRoomItem::DeliveryBranch() {
    std::vector<talk::Option> options;
    for (const DeliveryEntry& entry : GetDeliveryOptionsForCurrentTurn()) {
        // The entry is captured by copy, so the reply does not depend on the option list still
        // being there.
        options.emplace_back(entry.ChoiceLabel(), Reply([this, entry] { return ExecuteOrder(entry); }));
    }
    // Has to be tested before the back option is added, after which the list is never empty.
    const std::string line = options.empty() ? deliveryIdleText + "\n" + noDeliveryOptionText : deliveryIdleText;
    options.emplace_back(backToMainLabel);
    return {talk::Npc(WithBalance(line)), talk::Choice(std::move(options))};
}

// The checks that need no payment come first, so a refusal there costs nothing. The returned text
// is the phone's reply.
std::string PhoneRoomItem::ExecuteOrder(const DeliveryEntry& entry) {
    InventoryManager* inventory = InventoryManager::Instance;
    TurnEventManager* doorLoop = TurnEventManager::Instance;
    if (!entry.itemPrefab) return "这个商品暂时无法购买。";
    if (!inventory) return "背包系统未初始化。";
    if (!doorLoop) return orderFailedText;
    if (IsBlank(entry.OrderKey())) return "该商品没有有效的订单Key，无法下单。";
    if (!inventory->SpendMoney(entry.price)) {
        AudioManager::PlaySFX(failOrderSound);
        return insufficientMoneyText;
    }
    // Rolled once and used for both the order and the confirmation, so the player is told the
    // delay that was scheduled.
    const int delay = entry.RollArrivalDelay();
    if (!doorLoop->ScheduleDeliveryOrder(entry.OrderKey(), entry.DisplayName(), entry.Amount(), delay)) {
        // The money was taken above, so a refused order gives back the same price: 30 spent, 30
        // returned.
        inventory->AddMoney(entry.price);
        AudioManager::PlaySFX(failOrderSound);
        return orderFailedText;
    }
    AudioManager::PlaySFX(successOrderSound);
    return OrderConfirmation(entry, delay);
}

std::string PhoneRoomItem::OrderConfirmation(const DeliveryEntry& entry, int delay) const {
    std::string arrival = Format(queuedDeliveryTextFormat, delay);
    // A pattern that cannot be formatted comes back with its braces.
    if (arrival == queuedDeliveryTextFormat && arrival.find_first_of("{}") != arrival.npos) {
        Log::Warning("[PhoneRoomItem] queuedDeliveryTextFormat 格式错误，请确保其中包含有效的 {0}。");
        arrival = Format(DefaultQueuedDeliveryText, delay);
    }
    return orderSuccessPrefix + entry.WithAmount(entry.DisplayName()) + "\n" + arrival;
}

}  // namespace afterhours
