/*
 * Adds hunger to the target and reports it to the statistics, with the bonus of the condiments in
 * the bag on top.
 */
#include "game/items/effects/HungerModifyEffect.h"

#include "engine/core/Log.h"
#include "game/items/CharacterStats.h"
#include "game/items/effects/ZestorraBuffEffect.h"
#include "game/progress/GameStatsTracker.h"
#include "game/shell/RichTextSpriteTagUtility.h"

namespace afterhours {

void HungerModifyEffect::Apply(IItemApplyTarget& target) {
    CharacterStats* stats = target.Stats();
    if (!stats) return;
    // Read at the moment of use and added whatever the sign of the amount: -2 with a bonus of 0.5
    // gives -1.5.
    const float bonus = ZestorraBuffEffect::GetGlobalHungerBonus();
    const float total = modifyAmount + bonus;
    stats->AddHunger(total);
    // The tracker gets the same total as the stats, bonus included.
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportItemHungerRecovered(total);
    if (bonus > 0) {
        Log::Info("[HungerModify] {0}: 基础 {1:F1} + 焰椒娘Buff {2:F1} = {3:F1}", ItemName(), modifyAmount, bonus,
                  total);
    }
}

std::string HungerModifyEffect::GetEffectDescription() const {
    const std::string text = AmountText(RichTextSpriteTagUtility::HungerTagSized(IconSize));
    const float bonus = ZestorraBuffEffect::GetGlobalHungerBonus();
    return bonus > 0 ? Format("{0} <color=#FF6644>(+{1:G} 焰椒娘)</color>", text, bonus) : text;
}

}  // namespace afterhours
