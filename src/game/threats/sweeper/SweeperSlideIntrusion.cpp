/*
 * Slides the sweeper in from a fixed side or an authored point, then optionally lunges at the
 * viewer and holds. Start, slide and lunge are all computed from the authored target and scale, so
 * every play is the same and leaves nothing to draw beforehand.
 */
#include "game/threats/sweeper/SweeperSlideIntrusion.h"

#include "engine/core/Fields.h"
#include "game/settings/AudioManager.h"
#include "game/threats/Pause.h"

namespace afterhours {

void SweeperSlideIntrusion::Describe(Fields& fields) {
    SweeperIntrusionBase::Describe(fields);
    fields("from", from)("customStartAnchoredPosition", customStartAnchoredPosition);
    fields("targetAnchoredPosition", targetAnchoredPosition)("offscreenPadding", offscreenPadding);
    fields("initialScale", initialScale)("enterDuration", enterDuration)("enterCurve", enterCurve);
    fields("enablePunch", enablePunch)("punchSfx", punchSfx)("punchOffset", punchOffset);
    fields("punchScaleMultiplier", punchScaleMultiplier)("punchDuration", punchDuration)("punchCurve", punchCurve);
    fields("holdAfterPunch", holdAfterPunch);
}

Routine SweeperSlideIntrusion::PlayRoutine(Context* context) {
    // Sets the scale as well, since the slide that follows keeps whatever scale it finds.
    PlaceAt({GetStartPosition(*context), initialScale});
    co_await MoveAnchoredPosition(targetAnchoredPosition, enterDuration, &enterCurve);
    if (enablePunch) {
        AudioManager::PlaySFX(punchSfx);
        // There is no way back from the lunge: he holds in this place, enlarged.
        const Placement lunge{targetAnchoredPosition + punchOffset, initialScale * punchScaleMultiplier};
        co_await MoveAndScale(lunge, punchDuration, &punchCurve);
    }
    co_await Pause(holdAfterPunch, Clock::Real);
}

Vec2 SweeperSlideIntrusion::GetStartPosition(const Context& context) const {
    if (from == EntryFrom::Custom) return customStartAnchoredPosition;
    // The cast relies on the sides of EntryFrom having the same values as EntryDirection: Left 0,
    // Right 1, Top 2, Bottom 3. Reordering either one would send him in from the wrong side.
    return GetOffscreenStartPosition(context, static_cast<EntryDirection>(from), targetAnchoredPosition,
                                     offscreenPadding);
}

}  // namespace afterhours
