#pragma once

#include "game/threats/sweeper/SweeperIntrusionBase.h"

namespace afterhours {

// The sweeper slides in from one fixed side and lunges at the viewer.
class SweeperSlideIntrusion final : public SweeperIntrusionBase {
public:
    enum class EntryFrom { Left, Right, Top, Bottom, Custom };  // The sides are in the order of EntryDirection.

    void Describe(Fields& fields) override;

private:
    Routine PlayRoutine(Context* context) override;
    Vec2 GetStartPosition(const Context& context) const;

    EntryFrom from = EntryFrom::Right;
    Vec2 customStartAnchoredPosition;
    Vec2 targetAnchoredPosition;
    float offscreenPadding = 280;
    Vec2 initialScale{1, 1};
    float enterDuration = 0.1f;
    Curve enterCurve = Curve::EaseInOut();

    bool enablePunch = true;
    Ref<AudioClip> punchSfx;
    Vec2 punchOffset{0, -15};
    Vec2 punchScaleMultiplier{1.28f, 1.28f};
    float punchDuration = 0.1f;
    Curve punchCurve = Curve::EaseInOut();
    float holdAfterPunch = 0.15f;
};

}  // namespace afterhours
