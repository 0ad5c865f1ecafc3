/*
 * Rolls once for one of three outcomes: a greater chance of a certain visitor, a gift of one item,
 * or the loss of some snacks. The first two depend on their configured chances, and the loss takes
 * whatever is left of the range. An outcome that cannot be carried out ends in an excuse and does
 * not fall through to another.
 */
#include "game/missions/genie/LampSnackWish.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/cast/Lissop.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/night/NightGameManager.h"

namespace afterhours {

using namespace talk;

namespace {

std::set<int> BuildSnackAssetIdSet(const std::vector<TemplateOf<ItemBase>>& snacks) {
    std::set<int> ids;
    for (const ItemBase* snack : snacks) {
        // Templates with a negative asset id are left out, and a kind listed twice counts once. An
        // empty result means that no snack will be removed.
        if (snack && snack->assetId >= 0) ids.insert(snack->assetId);
    }
    if (ids.empty()) Log::Warning("[LampSnackWish] 未配置任何零食物品。");
    return ids;
}

// One asset id for each unit that the player owns of these kinds.
std::vector<int> UnitsOf(const std::set<int>& kinds) {
    // One element per unit weights the later draw by quantity: three of id 7 and one of id 9 give
    // 7, 7, 7, 9. The inventory is used unchecked, so the caller must have made sure that it
    // exists.
    std::vector<int> units;
    for (const ItemBase* stack : InventoryManager::Instance->Stacks()) {
        if (kinds.contains(stack->assetId)) units.insert(units.end(), stack->quantity, stack->assetId);
    }
    return units;
}

}  // namespace

void LampSnackWish::Describe(Fields& fields) {
    LampWishComponent::Describe(fields);
    fields("lissopChance", lissopChance)("vupChance", vupChance)("lissopDrawMultiplier", lissopDrawMultiplier);
    fields("vupItemPrefab", vupItemPrefab)("snackItemPrefabs", snackItemPrefabs);
    fields("minSnackLoss", minSnackLoss)("maxSnackLoss", maxSnackLoss);
}

Talk LampSnackWish::Grant() {
    const float roll = Random::Value();
    if (roll < lissopChance) return ApplyLissopResult();
    // The clamp keeps a negative first chance from eating into the second. With chances of 0.3 and
    // 0.2, rolls below 0.3 bring the visitor, those below 0.5 the item, and the rest the loss.
    if (roll < Clamp01(lissopChance) + vupChance) return ApplyVupResult();
    return ApplySnackLossResult();
}

Talk LampSnackWish::ApplyLissopResult() const {
    if (!NightGameManager::Instance) return Npc("灯神：今晚的名单不见了，我找不到零食之神的信徒。");
    // The cast gives null both when nobody is registered under the name and when the student is of
    // another class, and both get the same reply.
    auto* lissop = dynamic_cast<Lissop*>(NightGameManager::Instance->FindRegisteredStudentByName("咕噜"));
    if (!lissop) {
        Log::Warning("[LampSnackWish] NightGameManager 中未注册咕噜。");
        return Npc("灯神：我闻到了胃袋的气息，却找不到它的主人。");
    }
    lissop->SetGenieDrawMult(lissopDrawMultiplier);
    Log::Info("[LampSnackWish] 咕噜抽取倍率设为 ×{0:0.##}。", lissopDrawMultiplier);
    return Npc("灯神：吃不完的零食没有。", "灯神：不过，我闻到了一个比零食更虔诚的胃袋。",
               "灯神：零食之神的信徒，今晚更容易找到这扇门了。");
}

Talk LampSnackWish::ApplyVupResult() const {
    if (!vupItemPrefab) {
        Log::Warning("[LampSnackWish] 未配置嘎嘣堡物品预制件。");
        return Npc("灯神：嘎嘣堡骑手迷路了，这次算我失误。");
    }
    if (!InventoryManager::Instance) return Npc("灯神：炸鸡已经到了，可你的背包不在这个世界。");
    // Give() reports whether the item was taken in, and a refusal is told as a full bag.
    if (!InventoryManager::Instance->Give(vupItemPrefab)) return Npc("灯神：炸鸡到了，可惜你的背包装不下。");
    Log::Info("[LampSnackWish] 获得 {0} x1。", vupItemPrefab->itemName);
    return Npc("灯神：吃不完没有，嘎嘣堡还剩一份。", "灯神：趁热，凉了别找我。");
}

Talk LampSnackWish::ApplySnackLossResult() const {
    // The limits may be set in either order: 5 and 2 are drawn from as 2 to 5, with 1 added below
    // so that the higher one can come up.
    const auto [fewest, most] = std::minmax(minSnackLoss, maxSnackLoss);
    const int requested = Random::Range(fewest, most + 1);
    const int removed = RemoveRandomSnackUnits(requested);
    Log::Info("[LampSnackWish] 计划消除 {0} 个零食，实际消除 {1} 个。", requested, removed);
    if (removed == 0) return Npc("灯神：你的背包，比我的神灯还干净。", "灯神：这次算你躲过一劫。");
    return Npc("灯神：吃不完？那先让我看看你现在这些能不能守住。", "灯神：（打了个响指）",
               Format("灯神：不错，现在少了{0}个。", removed), "灯神：看来你确实吃不完。");
}

// Shuffles the single units, takes the first `requested` of them and adds them up by kind, so that
// each kind is consumed in one call. If 7, 7, 7, 9 is shuffled to 7, 9, 7, 7 and 3 are requested,
// the losses are two of 7 and one of 9. Asking for more than there are takes them all.
int LampSnackWish::RemoveRandomSnackUnits(int requested) const {
    if (requested <= 0 || !InventoryManager::Instance) return 0;
    std::vector<int> units = UnitsOf(BuildSnackAssetIdSet(snackItemPrefabs));
    Random::Shuffle(units);
    std::map<int, int> losses;
    for (const int assetId : units | std::views::take(requested)) ++losses[assetId];
    int removed = 0;
    for (const auto& [assetId, count] : losses) {
        // Only what was really consumed is counted, since the genie tells the player this number.
        if (InventoryManager::Instance->ConsumeByAssetId(assetId, count)) removed += count;
    }
    return removed;
}

}  // namespace afterhours
