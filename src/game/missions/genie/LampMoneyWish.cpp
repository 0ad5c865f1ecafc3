/*
 * Lets one roll decide between adding a fixed sum and emptying the purse. The inventory is looked
 * up before the roll, so without one neither happens and the genie only makes an excuse.
 */
#include "game/missions/genie/LampMoneyWish.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/InventoryManager.h"
#include "game/progress/GameStatsTracker.h"

namespace afterhours {

using namespace talk;

namespace {

Talk Reward(InventoryManager& inventory, float yuan) {
    inventory.AddMoney(yuan);
    // The gain is reported to the statistics separately from the purse, and is still paid when
    // there is no tracker.
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportMoneyObtained(yuan);
    Log::Info("[LampMoneyWish] 额外获得 {0:0.##} 元。", yuan);
    return Npc("灯神：花不完是不可能的，凡人的欲望比钱长得快。",
               Format("灯神：先给你{0:0.##}块，剩下的靠你少花。", yuan));
}

Talk TakeEverything(InventoryManager& inventory) {
    // The log line must come before SetMoney(), or the loss would read as 0.
    Log::Info("[LampMoneyWish] 清空全部金钱，损失 {0:0.##} 元。", inventory.Money());
    inventory.SetMoney(0);
    return Npc("灯神：我想到了。", "灯神：只要一分钱都没有，你就永远花不完。", "灯神：恭喜，愿望实现。");
}

}  // namespace

void LampMoneyWish::Describe(Fields& fields) {
    LampWishComponent::Describe(fields);
    fields("rewardChance", rewardChance)("rewardAmount", rewardAmount);
}

Talk LampMoneyWish::Grant() {
    InventoryManager* inventory = InventoryManager::Instance;
    if (!inventory) {
        Log::Warning("[LampMoneyWish] InventoryManager 不存在。");
        return Npc("灯神：怪了，我找不到你的钱包。");
    }
    // With the defaults, one grant in five pays 199 and the other four take everything.
    return Random::Chance(rewardChance) ? Reward(*inventory, rewardAmount) : TakeEverything(*inventory);
}

}  // namespace afterhours
