/*
 * Gives the phone's entries their saved names, their spoken labels and their delivery rolls. An
 * entry is identified by a string worked out on demand, from its own key if that is set and
 * otherwise from its other fields. TurnDraws writes these strings to the save and looks the
 * entries up by them on loading, so changing what a string is built from makes older saves lose
 * that entry.
 */
#include "game/missions/PhoneEntries.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/items/ItemBase.h"

namespace afterhours {

void PhoneEntry::Describe(Fields& fields) {
    fields("amount", amount)("weight", weight)("minTurn", minTurn)("maxTurn", maxTurn);
}

std::string PhoneEntry::WithAmount(const std::string& name) const {
    return amount > 1 ? Format("{0} x{1}", name, amount) : name;
}

void DeliveryEntry::Describe(Fields& fields) {
    PhoneEntry::Describe(fields);
    fields("orderKey", orderKey)("itemPrefab", itemPrefab)("price", price)("customDisplayName", customDisplayName);
    fields("minArrivalDelayTurns", minArrivalDelayTurns)("maxArrivalDelayTurns", maxArrivalDelayTurns);
}

std::string DeliveryEntry::OrderKey() const {
    if (!IsBlank(orderKey)) return orderKey;
    return itemPrefab ? itemPrefab->ObjectName() : "";
}

std::string DeliveryEntry::DisplayName() const {
    if (!IsBlank(customDisplayName)) return customDisplayName;
    return itemPrefab ? itemPrefab->itemName : "未知物品";
}

std::string DeliveryEntry::ChoiceLabel() const {
    return Format("{0} - ¥{1:F0}", WithAmount(DisplayName()), price);
}

// Settings that contradict each other still give a usable range. The defaults 2 and 4 call
// Range(2, 5), a minimum of 5 with a maximum of 0 calls Range(5, 6), and no start is below 1.
int DeliveryEntry::RollArrivalDelay() const {
    const int soonest = std::max(1, minArrivalDelayTurns);
    return Random::Range(soonest, std::max(soonest, maxArrivalDelayTurns) + 1);
}

void GroupMessageEntry::Describe(Fields& fields) {
    PhoneEntry::Describe(fields);
    fields("messageId", messageId)("messageText", messageText)("siteId", siteId);
    fields("guaranteedItemPrefab", guaranteedItemPrefab)("consumeOnSuccess", consumeOnSuccess);
}

// Without its own id a message is known by site and text, so rewording it makes it a new, unread
// one.
std::string GroupMessageEntry::MessageId() const {
    return IsBlank(messageId) ? siteId + "|" + messageText : messageId;
}

}  // namespace afterhours
