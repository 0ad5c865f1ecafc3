/*
 * Changes the target's thirst and reports the same amount to the statistics. Unlike hunger, it
 * takes no bonus from the bag.
 */
#include "game/items/effects/ThirstModifyEffect.h"

#include "game/items/CharacterStats.h"
#include "game/progress/GameStatsTracker.h"
#include "game/shell/RichTextSpriteTagUtility.h"

namespace afterhours {

void ThirstModifyEffect::Apply(IItemApplyTarget& target) {
    CharacterStats* stats = target.Stats();
    // A target without stats is skipped before the report, so it does not count there.
    if (!stats) return;
    stats->AddThirst(modifyAmount);
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportItemThirstRecovered(modifyAmount);
}

std::string ThirstModifyEffect::GetEffectDescription() const {
    return AmountText(RichTextSpriteTagUtility::ThirstTagSized(IconSize));
}

}  // namespace afterhours
