#pragma once

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"

namespace afterhours {

class Fields;
class ItemBase;

// When, and how often, something turns up on the phone.
struct PhoneEntry {
    void Describe(Fields& fields);
    bool IsDueOn(int turn) const { return turn >= minTurn && (maxTurn <= 0 || turn <= maxTurn); }
    int Weight() const { return std::max(1, weight); }
    int Amount() const { return std::max(1, amount); }
    // "泡面", or "泡面 x2".
    std::string WithAmount(const std::string& name) const;

    int amount = 1;
    int weight = 1;
    int minTurn = 1;
    int maxTurn = 0;  // 0: no limit.
};

// Something that can be ordered.
struct DeliveryEntry : PhoneEntry {
    void Describe(Fields& fields);
    std::string OrderKey() const;
    std::string DisplayName() const;
    std::string ChoiceLabel() const;
    int RollArrivalDelay() const;

    std::string orderKey;
    TemplateOf<ItemBase> itemPrefab;
    float price = 0;  // Yuan.
    int minArrivalDelayTurns = 2;
    int maxArrivalDelayTurns = 4;
    std::string customDisplayName;
};

// A message of the class's group chat. With a site and an item it is a tip: once it has been read, a successful
// mission to that site brings the item back.
struct GroupMessageEntry : PhoneEntry {
    void Describe(Fields& fields);
    std::string MessageId() const;

    std::string messageId;
    std::string messageText;
    std::string siteId;
    TemplateOf<ItemBase> guaranteedItemPrefab;
    bool consumeOnSuccess = true;
};

}  // namespace afterhours
