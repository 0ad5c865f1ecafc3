/*
 * Answers whether a condition on the room or the inventory holds right now. It keeps no result, so
 * each call reads the night and inventory singletons afresh.
 */
#include "game/night/effects/EffectCondition.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/items/InventoryManager.h"
#include "game/night/NightGameManager.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {
namespace {

// An id listed twice is counted twice, and an empty list gives 0.
int CountAll(const InventoryManager& inventory, const std::vector<int>& assetIds) {
    int count = 0;
    for (const int assetId : assetIds) count += inventory.CountByAssetId(assetId);
    return count;
}

}  // namespace

void EffectCondition::Describe(Fields& fields) {
    fields("type", type)("target", target)("targetAssetIds", targetAssetIds)("threshold", threshold);
}

// A missing manager makes the conditions that need it fail, even the one that asks for few items.
// A type without a case, such as None, always holds.
bool EffectCondition::IsMet() const {
    const NightGameManager* night = NightGameManager::Instance;
    const InventoryManager* inventory = InventoryManager::Instance;
    const auto isTagged = [this](const InteractableStudent* student) { return student->HasTag(target); };
    switch (type) {
        case EffectConditionType::TaggedStudentInRoom:
            return night && std::ranges::any_of(night->ActiveStudents(), isTagged);
        case EffectConditionType::NamedStudentInRoom: return night && night->IsStudentInRoom(target);
        case EffectConditionType::InventoryItemCountBelow:
            // Strictly below: with a threshold of 10, a total of 9 passes and 10 does not.
            return inventory && CountAll(*inventory, targetAssetIds) < threshold;
        case EffectConditionType::InventoryHasItem: return inventory && CountAll(*inventory, targetAssetIds) > 0;
        default: return true;
    }
}

}  // namespace afterhours
