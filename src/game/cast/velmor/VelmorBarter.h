#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace afterhours {

class Fields;
class ItemBase;

struct TradeRewardEntry {
    void Describe(Fields& fields);

    TemplateOf<ItemBase> itemPrefab;
    int quantity = 1;
    float weight = 1;
};

// 糖柯's trade at the door: one unit from the player's bag for something else from his pockets.
struct VelmorBarter {
    enum class Outcome { Traded, NoBag, NotHeld, SameGoods, NoDatabase, GoodsMissing, NoRoom };

    struct Result {
        Outcome outcome;
        std::string rewardName{};
        int rewardQuantity = 0;
    };

    void Describe(Fields& fields);

    // Of stacks picked at random, so a kind that fills two stacks may come twice.
    std::vector<int> GetTradableAssetIds() const;
    // Any outcome but Traded leaves the bag as it was.
    Result DoTrade(int assetId) const;
    static std::string GetItemName(int assetId);

    int maxTradeOptions = 3;
    std::vector<TradeRewardEntry> tradeRewardPool;

private:
    const TradeRewardEntry* SelectTradeReward(int excludedAssetId) const;
};

}  // namespace afterhours
