/*
 * Turns a configured list of rewards into items in the inventory. HasReward decides whether there
 * is anything to give, GiveReward walks the list, and Give creates and adds one entry's stack.
 * Nothing here records that a gift was made, so each successful call gives the rewards again.
 */
#include "game/night/effects/FieldMissionFailureGiftEffect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDatabase.h"

namespace afterhours {

void FieldMissionFailureGiftEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("rewards", rewards);
}

void FieldMissionFailureGiftEffect::RewardEntry::Describe(Fields& fields) {
    fields("itemPrefab", itemPrefab)("quantity", quantity);
}

bool FieldMissionFailureGiftEffect::HasReward() const {
    // A single valid entry is enough; invalid ones beside it are skipped later.
    return IsEffective() && std::ranges::any_of(rewards, &RewardEntry::IsValid);
}

bool FieldMissionFailureGiftEffect::GiveReward() const {
    // Checked here as well, so a caller need not ask HasReward first.
    if (!HasReward()) return false;
    if (!InventoryManager::Instance || !ItemDatabase::Instance()) {
        Log::Warning("[FieldMissionFailureGiftEffect] 背包或物品数据库不存在，无法发放奖励。");
        return false;
    }
    bool gaveAny = false;
    for (const RewardEntry& reward : rewards) {
        // One entry's failure does not stop the rest: if the first fails and the second arrives,
        // the result is still true.
        if (reward.IsValid() && Give(reward)) gaveAny = true;
    }
    return gaveAny;
}

// Needs a valid entry and both singletons present, since it uses them unchecked; GiveReward sees
// to that.
bool FieldMissionFailureGiftEffect::Give(const RewardEntry& reward) const {
    const std::string& name = reward.itemPrefab->itemName;
    ItemBase* stack = ItemDatabase::Instance()->Instantiate(reward.itemPrefab->assetId, reward.quantity);
    if (!stack) {
        Log::Warning("[FieldMissionFailureGiftEffect] 无法生成奖励：{0}", name);
        return false;
    }
    if (!InventoryManager::Instance->AddItem(stack)) {
        Log::Warning("[FieldMissionFailureGiftEffect] 无法加入背包：{0} x{1}", name, reward.quantity);
        return false;
    }
    Log::Info("[FieldMission] {0} 打野失败补偿：{1} x{2}", OwnerName(), name, reward.quantity);
    return true;
}

std::string FieldMissionFailureGiftEffect::GetEffectDescription() const {
    std::vector<std::string> parts;
    for (const RewardEntry& reward : rewards) {
        if (reward.IsValid()) parts.push_back(Format("「{0}」×{1}", reward.itemPrefab->itemName, reward.quantity));
    }
    // The general wording stands in when no entry is valid.
    return parts.empty() ? "打野失败时获得补偿物品" : "打野失败时获得：" + Join(parts, "、");
}

}  // namespace afterhours
