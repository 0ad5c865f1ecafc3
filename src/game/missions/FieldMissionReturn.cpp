// The end of a field mission: its outcome, its loot, and what becomes of the things that were taken along.

#include "game/missions/FieldMissionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/items/ResourcePool.h"
#include "game/missions/MapSiteConfig.h"
#include "game/missions/PhoneRoomItem.h"
#include "game/night/GameEventBus.h"
#include "game/night/effects/FieldMissionFailureGiftEffect.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/GameStatsTracker.h"

namespace afterhours {

namespace {

// Hands a new stack to the inventory, which destroys it if there is no room.
bool Store(ItemBase& find, ItemNames& names) {
    // Read before the hand-over, so the recorded number does not depend on what AddItem does with
    // the stack.
    const int quantity = find.quantity;
    if (!InventoryManager::Instance->AddItem(&find)) return false;
    AddItemNameByQuantity(names, find.itemName, quantity);
    return true;
}

// The two events enclose the roll, and the second is published even when the roll finds nothing,
// so listeners get them as a pair.
void DeliverFromPool(InteractableStudent& student, ResourcePool& pool, ItemNames& names) {
    GameEventBus::Publish(FieldMissionBeforeRollEvent(&student, &pool));
    const std::optional<PoolRollResult> find = pool.Roll();
    GameEventBus::Publish(FieldMissionAfterRollEvent(&student, &pool));
    if (!find || !InventoryManager::Instance->ApplyRollResult(*find)) return;
    // Items are listed with their count; a result of another type is listed once under its display
    // name, whatever its amount.
    if (find->resultType == PoolEntryType::Item && find->itemPrefab) {
        AddItemNameByQuantity(names, find->itemPrefab->itemName, find->itemCount);
    } else {
        AddItemNameByQuantity(names, find->displayName, 1);
    }
    Log::Info("[FieldMission] → {0} 从「{1}」带回了: {2}", student.itemName, pool.poolName, find->displayName);
}

void DeliverSpecificLoots(const FieldMission& mission, ItemNames& names) {
    for (ItemBase* find : mission.loadout.GetTriggeredSpecificLoots()) {
        if (!Store(*find, names)) continue;
        Log::Info("[FieldMission] → {0} 触发特定掉落: {1}", mission.student->itemName, find->itemName);
    }
}

void DeliverMapSiteBonusLoots(const MapSiteConfig& site, ItemNames& names) {
    for (const SiteBonusLoot& loot : site.bonusLoots) {
        // A chance of 0 needs its own test: a draw of exactly 0 is not greater than 0 and would
        // let the item through.
        if (!loot.itemPrefab || loot.extraDropChance <= 0 || Random::Value() > loot.extraDropChance) continue;
        // An amount of 0 or less in the configuration still gives one unit.
        const int amount = std::max(1, loot.amount);
        if (!Store(loot.itemPrefab->Clone(amount), names)) continue;
        Log::Info("[FieldMission] → 地点「{0}」额外带回: {1} x{2}", site.DisplayName(), loot.itemPrefab->itemName,
                  amount);
    }
}

void DeliverPhoneIntelLoots(const FieldMission& mission, ItemNames& names) {
    if (!PhoneRoomItem::Instance) return;
    const std::string& who = mission.student->itemName;
    int groups = 0;
    // Goes on until there is no reward left for this site. A reward that finds no room is skipped
    // and not counted, and the loop moves on to the next.
    while (const auto reward = PhoneRoomItem::Instance->TryConsumeKnownSiteReward(mission.targetSiteId)) {
        if (!Store(reward->itemPrefab->Clone(reward->amount), names)) continue;
        Log::Info("[FieldMission] → {0} 根据群聊情报带回: {1} x{2}", who, reward->itemPrefab->itemName, reward->amount);
        ++groups;
    }
    if (groups > 0) Log::Info("[FieldMission] {0} 根据群聊情报额外带回了 {1} 组情报物品。", who, groups);
}

// True if the item is in the inventory again.
bool BringBack(ItemBase& item, float keepChance, bool succeeded) {
    // With a chance of 0.18, a draw of 0.3 loses the item and one of 0.1 keeps it.
    if (Random::Value() > keepChance) return false;
    // Asked only of items that passed the roll. True means that this trip has used the item up, so
    // it counts as lost after all.
    if (item.HandleFieldMissionReturn(succeeded)) {
        Log::Info("[FieldMission] {0} 在本次打野归来时耗尽并自动损坏。", item.itemName);
        return false;
    }
    // Undoes the switching off done when the mission was adopted, before the item goes back among
    // the others.
    SetActive(item, true);
    return InventoryManager::Instance->AddItem(&item);
}

}  // namespace

// The outcome is settled once and used for all that follows. The carried items come after the loot
// because DeliverLoot still reads their effects, and SettleCarriedItems gives them back or
// destroys them. It also means that loot gets to the inventory's free room first. Only a success
// puts the student back in the room here.
void FieldMissionManager::ResolveMission(const FieldMission& mission) {
    const bool succeeded = RollMissionSuccess(mission);
    if (succeeded) {
        ResolveSuccess(mission);
    } else {
        ResolveFailure(mission);
    }
    SettleCarriedItems(mission, succeeded);
    if (succeeded) return mission.student->EnterRoom();
    Log::Info("[FieldMission] {0} 打野失败后不会直接回房，将在后续被抽取时以“打野回返”状态敲门。",
              mission.student->itemName);
}

void FieldMissionManager::ResolveSuccess(const FieldMission& mission) {
    const std::string& name = mission.student->itemName;
    mission.student->MarkFieldMissionSucceeded();
    // DeliverLoot and its helpers use the inventory without testing for it, so they depend on this
    // check.
    if (InventoryManager::Instance) RecordMissionHarvest(*mission.student, DeliverLoot(mission));
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportFieldMissionSuccessReturn();
    const MapSiteConfig* site = mission.GetTargetSite();
    if (!site) return Log::Info("[FieldMission] ✅ {0} 打野成功！", name);
    Log::Info("[FieldMission] ✅ {0} 打野成功！地点：{1}（成功率偏移 {2:+0%;-0%;0%}）", name, site->DisplayName(),
              site->successChanceOffset);
}

void FieldMissionManager::ResolveFailure(const FieldMission& mission) {
    // Worked out only for the log entry; the mission has already failed at this point.
    const float chance = GetMissionSuccessChance(mission);
    mission.student->MarkFieldMissionFailed();
    // The announcement asks for the same effect, so its promise of a gift matches what is given
    // here. The gift is not entered in the harvest report at this point.
    if (const auto* gift = mission.GetFailureGiftEffect()) gift->GiveReward();
    const MapSiteConfig* site = mission.GetTargetSite();
    const std::string where = site ? "地点：" + site->DisplayName() + "，" : "";
    Log::Info("[FieldMission] ❌ {0} 打野失败！（{1}成功率 {2:P0}）", mission.student->itemName, where, chance);
}

ItemNames FieldMissionManager::DeliverLoot(const FieldMission& mission) const {
    ItemNames names;
    // A roll of 3 and an extra loot of 2 make 5 draws. The extra is added after the roll was
    // limited, so the total may exceed itemCountMax. A draw that finds nothing is not repeated,
    // and with no draws at all the other sources below still get their turn.
    for (int left = RollItemCount(mission.fieldAbility) + mission.loadout.GetTotalExtraLoot(); left > 0; --left) {
        if (ResourcePool* pool = PickWeightedPool()) DeliverFromPool(*mission.student, *pool, names);
    }
    DeliverSpecificLoots(mission, names);
    if (const MapSiteConfig* site = mission.GetTargetSite()) DeliverMapSiteBonusLoots(*site, names);
    DeliverPhoneIntelLoots(mission, names);
    return names;
}

void FieldMissionManager::SettleCarriedItems(const FieldMission& mission, bool succeeded) {
    const std::vector<ItemBase*> carried = mission.loadout.CarriedItems();
    if (carried.empty() || !InventoryManager::Instance) return;
    // One chance holds for the whole loadout, but each item is drawn for separately, so some may
    // return while others are lost.
    const float keepChance = GetItemKeepChance(mission, succeeded);
    ItemNames lost;
    int kept = 0;
    for (ItemBase* item : carried) {
        if (BringBack(*item, keepChance, succeeded)) {
            ++kept;
        } else {
            // The name and quantity are noted first, since the item is destroyed right after.
            AddItemNameByQuantity(lost, item->itemName, item->quantity);
            Destroy(item);
        }
    }
    // If everything was kept the list is empty, and the report ignores it.
    RecordMissionLostItems(*mission.student, lost);
    Log::Info("[FieldMission] 携带物品结算：保留 {0} 件，丢失 {1} 件（保留率 {2:P0}）", kept,
              std::ssize(carried) - kept, keepChance);
}

}  // namespace afterhours
