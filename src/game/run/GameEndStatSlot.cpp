/*
 * Fills one label from the tracker and decides whether the slot's object shows at all.
 */
#include "game/run/GameEndStatSlot.h"

#include "engine/core/Fields.h"
#include "engine/ui/IfPresent.h"
#include "game/progress/GameStatsTracker.h"

namespace afterhours {

void GameEndStatSlot::Describe(Fields& fields) {
    fields("statId", statId)("valueText", valueText)("overrideFormat", overrideFormat)("hideIfZero", hideIfZero);
    fields.Action("EditorRefresh", [this] { Refresh(); });
}

void GameEndStatSlot::Refresh() {
    Refresh(GameStatsTracker::Instance);
}

void GameEndStatSlot::Refresh(const GameStatsTracker* tracker) {
    SetText(valueText, tracker ? tracker->GetDisplayText(statId, overrideFormat) : "");
    // Without a tracker the slot hides whatever hideIfZero says. The test uses the number, not the
    // text, so an override format can't affect it: 0 knocks hide the slot, 3 show it.
    Owner().SetActive(tracker && !(hideIfZero && tracker->GetNumericValue(statId) == 0));
}

}  // namespace afterhours
