/*
 * Counts successful missions and reports when the item has reached its limit. The count goes
 * through a small save record of its own, which leaves the limit out.
 */
#include "game/items/effects/FieldMissionReturnLimitEffect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/settings/Reach.h"

namespace afterhours {
namespace {

struct SaveState {
    void Describe(Fields& fields) { fields("successfulReturnCount", successfulReturnCount, Reach::PerTurn); }

    int successfulReturnCount = 0;
};

}  // namespace

void FieldMissionReturnLimitEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("maxSuccessfulReturns", maxSuccessfulReturns)("successfulReturnCount", successfulReturnCount);
}

std::string FieldMissionReturnLimitEffect::GetEffectDescription() const {
    // Shows what is left, not the limit: 2 allowed and 1 done gives 1.
    return Format("携带打野 {0} 次后损坏", maxSuccessfulReturns - successfulReturnCount);
}

std::string FieldMissionReturnLimitEffect::CaptureSaveState() const {
    return Json::Compact(SaveState{successfulReturnCount});
}

void FieldMissionReturnLimitEffect::RestoreSaveState(const std::string& json) {
    // A negative count in the save becomes 0, so it cannot add missions beyond the limit.
    successfulReturnCount = std::max(0, Json::Read<SaveState>(json).successfulReturnCount);
}

bool FieldMissionReturnLimitEffect::OnFieldMissionReturn(bool missionSucceeded) {
    if (!missionSucceeded) return false;
    ++successfulReturnCount;
    Log::Info("[FieldMissionReturnLimitEffect] {0} 成功返回次数：{1}/{2}", ItemName(), successfulReturnCount,
              maxSuccessfulReturns);
    // With the default limit of 2, the first success gives false and the second gives true.
    return successfulReturnCount >= maxSuccessfulReturns;
}

}  // namespace afterhours
