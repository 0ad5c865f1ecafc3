/*
 * Swaps one unit of an item from the player's bag for a random reward. DoTrade checks the bag and
 * the item, picks a reward by weight, and passes it to TradeFor, which creates it. Exchange then
 * makes sure of the room before it touches the bag. Every failure comes back as an Outcome, so
 * that the dialogue can choose a line for it.
 */
#include "game/cast/velmor/VelmorBarter.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDatabase.h"

namespace afterhours {
namespace {

using Outcome = VelmorBarter::Outcome;

// An entry of the same kind as the item handed over does not count, so nobody trades an item for
// itself.
bool IsValidTradeReward(const TradeRewardEntry& entry, int excludedAssetId) {
    return entry.itemPrefab && entry.weight > 0 && entry.itemPrefab->assetId != excludedAssetId;
}

// Takes the reward over.
Outcome Exchange(InventoryManager& bag, int assetId, ItemBase& reward) {
    // Giving away the last unit of a stack empties its slot, so the room check is skipped: a full
    // bag holding one single pencil can still trade it. The lookup needs the item to be in the
    // bag, which DoTrade has checked.
    const bool freesASlot = bag.FindByAssetId(assetId)->quantity == 1;
    if (!freesASlot && !bag.HasRoomFor(reward, reward.quantity)) {
        Log::Warning("[Velmor] 奖励加入背包失败，交易奖励未能发放。");
        // The reward already exists as an object by now and has no other owner, so a refused trade
        // must destroy it.
        Destroy(&reward.Owner());
        return Outcome::NoRoom;
    }
    Log::Info("[Velmor] 以物易物：失去 {0} x1（Asset ID:{1}），获得 {2} x{3}（Asset ID:{4}）",
              VelmorBarter::GetItemName(assetId), assetId, reward.itemName, reward.quantity, reward.assetId);
    // The old item goes first, so that the slot it frees is there for the reward.
    bag.ConsumeByAssetId(assetId, 1);
    bag.AddItem(&reward);
    return Outcome::Traded;
}

VelmorBarter::Result TradeFor(const TradeRewardEntry& entry, InventoryManager& bag, int assetId) {
    const ItemDatabase* database = ItemDatabase::Instance();
    if (!database) {
        Log::Error("[Velmor] ItemDatabase.Instance 为空，无法生成奖励！");
        return {Outcome::NoDatabase};
    }
    // A configured quantity of 0 or less still gives one unit.
    const int quantity = std::max(1, entry.quantity);
    ItemBase* reward = database->Instantiate(entry.itemPrefab->assetId, quantity, bag);
    if (!reward) {
        Log::Error("[Velmor] 无法生成交易奖励：{0}", entry.itemPrefab->itemName);
        return {Outcome::GoodsMissing};
    }
    return {Exchange(bag, assetId, *reward), entry.itemPrefab->itemName, quantity};
}

}  // namespace

void TradeRewardEntry::Describe(Fields& fields) {
    fields("itemPrefab", itemPrefab)("quantity", quantity)("weight", weight);
}

void VelmorBarter::Describe(Fields& fields) {
    fields("maxTradeOptions", maxTradeOptions)("tradeRewardPool", tradeRewardPool);
}

std::vector<int> VelmorBarter::GetTradableAssetIds() const {
    if (!InventoryManager::Instance) return {};
    std::vector<int> ids;
    for (const ItemBase* stack : InventoryManager::Instance->Stacks()) ids.push_back(stack->assetId);
    Random::Shuffle(ids);
    // The shuffle before the cut makes the choice random: of five stacks and a limit of 3, any
    // three may remain. Two stacks give two, and a negative limit gives none.
    ids.resize(Clamp(maxTradeOptions, 0, static_cast<int>(ids.size())));
    return ids;
}

VelmorBarter::Result VelmorBarter::DoTrade(int assetId) const {
    InventoryManager* bag = InventoryManager::Instance;
    if (!bag) {
        Log::Error("[Velmor] InventoryManager.Instance 为空，无法交易！");
        return {Outcome::NoBag};
    }
    if (bag->CountByAssetId(assetId) < 1) return {Outcome::NotHeld};
    if (const TradeRewardEntry* entry = SelectTradeReward(assetId)) return TradeFor(*entry, *bag, assetId);
    Log::Warning("[Velmor] 没有与交出物品不同的可用奖励，交出物品 Asset ID：{0}", assetId);
    return {Outcome::SameGoods};
}

const TradeRewardEntry* VelmorBarter::SelectTradeReward(int excludedAssetId) const {
    return Random::PickWeighted(tradeRewardPool, [&](const TradeRewardEntry& entry) {
        // Weight 0 takes an entry out of the draw. With weights 1, 3 and 2, where the last is the
        // item handed over, the chances are 1/4, 3/4 and none.
        return IsValidTradeReward(entry, excludedAssetId) ? entry.weight : 0;
    });
}

// Falls back to a name made from the ID when the database, the prefab or its name is missing, so
// dialogue lines do not end up with a blank.
std::string VelmorBarter::GetItemName(int assetId) {
    const ItemDatabase* database = ItemDatabase::Instance();
    const ItemBase* kind = database ? database->GetPrefab(assetId) : nullptr;
    return kind && !kind->itemName.empty() ? kind->itemName : Format("物品#{0}", assetId);
}

}  // namespace afterhours
