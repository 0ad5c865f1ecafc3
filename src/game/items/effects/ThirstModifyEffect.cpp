#include "game/items/effects/ThirstModifyEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/items/CharacterStats.h"
#include "game/progress/GameStatsTracker.h"
#include "game/shell/RichTextSpriteTagUtility.h"

namespace afterhours {

void ThirstModifyEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("modifyAmount", modifyAmount);
}

void ThirstModifyEffect::Apply(IItemApplyTarget& target) {
    CharacterStats* stats = target.Stats();
    if (!stats) return;
    stats->AddThirst(modifyAmount);
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportItemThirstRecovered(modifyAmount);
}

std::string ThirstModifyEffect::GetEffectDescription() const {
    return TrimStart(RichTextSpriteTagUtility::ThirstTagSized(IconSize) + " " + Signed(modifyAmount));
}

}  // namespace afterhours
