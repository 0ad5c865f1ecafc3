#pragma once

#include <string>
#include <vector>

namespace afterhours {

class Fields;

enum class EffectConditionType {
    None,
    TaggedStudentInRoom,
    NamedStudentInRoom,
    InventoryItemCountBelow,
    InventoryHasItem
};

// Something about the room or the bag that has to hold for an effect to count.
struct EffectCondition {
    void Describe(Fields& fields);
    bool IsMet() const;

    EffectConditionType type = EffectConditionType::None;
    std::string target{};  // A tag or a display name.
    std::vector<int> targetAssetIds{};
    int threshold = 10;
};

}  // namespace afterhours
