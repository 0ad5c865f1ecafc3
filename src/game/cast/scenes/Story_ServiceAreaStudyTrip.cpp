/*
 * Tells a bus stop with two nested choices: whether to buy a drink, then whether to hand it over.
 * The player's money is checked while the graph is being built, but it is spent, and the drink
 * used up, only when the effect nodes run. Those effects return nothing to the graph, so a failed
 * one logs a warning and the dialogue carries on.
 */
#include "game/cast/scenes/Story_ServiceAreaStudyTrip.h"

#include "engine/core/Log.h"
#include "game/items/InventoryManager.h"
#include "game/run/GameFlowManager.h"

namespace afterhours {

void Story_ServiceAreaStudyTrip::Describe(Fields& fields) {
    CodeBasedNodeGraph::Describe(fields);
    fields("img_Bus", img_Bus)("img_Toilet", img_Toilet)("img_ToiletInside", img_ToiletInside)("img_Sky", img_Sky);
    fields("img_BuyDrink", img_BuyDrink)("img_PurchaseDrink", img_PurchaseDrink)("img_FeedOmbrel", img_FeedOmbrel);
    fields("img_BusStops", img_BusStops)("img_OmbrelRefused", img_OmbrelRefused);
    fields("electrolyteDrinkPrefab", electrolyteDrinkPrefab);
    fields("electrolyteDrinkPriceInCents", electrolyteDrinkPriceInCents);
}

CodeNode* Story_ServiceAreaStudyTrip::BuildStoryTree() {
    return NewDialogue("我", "（挤上大巴，抢到一个靠背还能立起来的座位）", img_Bus)
        .Say("大巴", "（嗡嗡嗡嗡嗡——）")
        .Say("教官", "安全带都系上！那个穿披风的，系的是安全带，不是披风。出发！")
        .Say("内心", "一个小时过去了。我睡了三觉，每一觉都是被车窗磕醒的。")
        .Say("教官", "服务区到了，可以下车。十五分钟后点名，过时的跟车跑。", img_BusStops)
        .Say("内心", "不好，早上那两瓶水也到站了。厕所！厕所！")
        .Say("内心", "看见牌子了！体测要有这速度，我早满分了。", img_Toilet)
        .Say("内心", "……好家伙，全班都在这儿。班长还举着小旗维持秩序。", img_ToiletInside)
        .Say("内心", "呼——天是蓝的，云是白的，我整个人都是轻的。", img_Sky)
        .Say("内心", "还剩几分钟，去小卖部补点货。")
        .Say("内心", "冰镇电解质饮料，五块。瓶子上还挂着水珠，它在看我。", img_BuyDrink)
        .Then(AtTheFridge())
        .Head();
}

// CanAffordDrink is called directly and not from a lambda, so the branch is settled when the tree
// is built. At the default price, 500 cents leads to the choice, while 499 leads to the
// empty-pockets line and no purchase nodes are made.
CodeNode& Story_ServiceAreaStudyTrip::AtTheFridge() {
    // Shared ending of the two paths without a drink: too little money, and declining.
    CodeNode& backOnTheBus = NewDialogue("我", "（咽了口唾沫，就当喝过了，回到车上）", img_Bus);
    if (!CanAffordDrink()) {
        return NewDialogue("内心", "四个兜翻了个遍，连五块钱都凑不出来。别看了，咱俩没缘分。", img_BuyDrink)
            .Then(backOnTheBus);
    }
    CodeNode& decline = NewDialogue("内心", "先不买了。刚排完那么长的队，不能再给自己找事。", img_BuyDrink);
    return NewChoices("要买这瓶 5 元的电解质饮料吗？",
                      {{"买（5块）", Purchase()}, {"不买", decline.Then(backOnTheBus)}});
}

CodeNode& Story_ServiceAreaStudyTrip::Purchase() {
    // This reference stays on the effect node while the line is added behind it, so choosing to
    // give uses up the drink before 楚侯 speaks. The refusal has no effect node: the drink stays in
    // the bag and no event is recorded.
    CodeNode& give = NewEffectNode("给楚侯喝饮料", [this] { GiveDrinkToOmbrel(); });
    give.Say("楚侯", "吨吨吨……活了！千金易得，知己难求，今晚我头一个来找你！", img_FeedOmbrel);
    CodeNode& refuse = NewDialogue("楚侯", "你……你居然当着我的面，把瓶盖又拧紧了一圈？", img_OmbrelRefused)
                           .Say("楚侯", "呜呜呜，别管我，我哭一会儿，正好还能喝两口。")
                           .Say("楚侯", "凉了。咱俩的兄弟情，比你这瓶饮料还凉。");
    return NewEffectNode("购买电解质饮料", [this] { BuyElectrolyteDrink(); })
        .Say("内心", "贵是真贵，好喝也是真好喝。一口下去，感觉自己能导电。", img_PurchaseDrink)
        .Say("内心", "咦，前面那个走S形的，不是楚侯吗？")
        .Say("楚侯", "兄弟……我在车上打了一路游戏，一把都没歇……")
        .Say("楚侯", "现在天旋地转。你们仨别晃了，站成一个行吗……")
        .Say("楚侯", "你手里那是仙露吧？给兄弟喝一口，就一口，给不给？")
        .Choose("要把电解质饮料给楚侯吗？", {{"给", give}, {"不给", refuse}});
}

// A missing InventoryManager counts as having no money.
bool Story_ServiceAreaStudyTrip::CanAffordDrink() const {
    return InventoryManager::Instance && InventoryManager::Instance->MoneyInCents() >= electrolyteDrinkPriceInCents;
}

// Both the bag and the prefab are checked before any money moves, so those failures cost nothing.
void Story_ServiceAreaStudyTrip::BuyElectrolyteDrink() const {
    InventoryManager* bag = InventoryManager::Instance;
    if (!bag) return Log::Warning("[剧情] InventoryManager 不存在，无法购买电解质饮料。");
    if (!electrolyteDrinkPrefab) return Log::Warning("[剧情] 未配置电解质饮料预制体。");
    if (!bag->SpendMoneyByCents(electrolyteDrinkPriceInCents)) return Log::Warning("[剧情] 金钱不足，购买失败。");
    // The money is already gone here, so a full bag has to pay it back: 500 cents out, 500 in,
    // balance unchanged.
    if (!bag->Give(electrolyteDrinkPrefab)) {
        bag->AddMoneyByCents(electrolyteDrinkPriceInCents);
        return Log::Warning("[剧情] 背包已满，购买失败，已退款。");
    }
    Log::Info("[剧情] 已购买电解质饮料：{0}，花费 {1:0.##} 元", electrolyteDrinkPrefab->itemName,
              InventoryManager::CentsToYuan(electrolyteDrinkPriceInCents));
}

void Story_ServiceAreaStudyTrip::GiveDrinkToOmbrel() const {
    InventoryManager* bag = InventoryManager::Instance;
    if (!bag || !electrolyteDrinkPrefab) return Log::Warning("[剧情] 背包或饮料配置缺失，无法给楚侯喂水。");
    // The event below depends on a drink really leaving the bag. If the purchase failed earlier,
    // the story can still get here, and this stops it from counting as a gift.
    if (!bag->ConsumeByAssetId(electrolyteDrinkPrefab->assetId, 1)) {
        return Log::Warning("[剧情] 背包中没有可消耗的电解质饮料，未记录喂水事件。");
    }
    if (GameFlowManager::Instance) GameFlowManager::Instance->RecordOmbrelDrinkEvent();
    Log::Info("[剧情] 已给楚侯喂电解质饮料。");
}

}  // namespace afterhours
