/*
 * Animates the scale and alpha of a name tag as it pops in and out. Both routines start from the
 * current values and share one handle, so one can replace the other midway without a jump.
 * isClosing keeps a second hide from restarting the exit.
 */
#include "game/night/students/StudentNameTag.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace afterhours {
namespace {

// The tag is opaque well before it has its size.
constexpr float FadeInSpeed = 2.5f;

float Overshooting(float t, float overshoot) {
    const float left = t - 1;
    return 1 + (overshoot + 1) * left * left * left + overshoot * left * left;
}

}  // namespace

void StudentNameTag::Describe(Fields& fields) {
    fields("label", label)("popInDuration", popInDuration)("popOutDuration", popOutDuration);
    fields("overshoot", overshoot)("shownScale", shownScale);
}

void StudentNameTag::OnCreated() {
    Owner().GetOrAdd<CanvasGroup>().SetShown(false);
    GetTransform().scale = {};
}

void StudentNameTag::SetName(const std::string& displayName) {
    if (!label) label = Owner().GetInChildren<Label>(Inactive::Include);
    if (label) label->text = displayName;
}

void StudentNameTag::Show(const std::string& displayName) {
    SetName(displayName);
    isClosing = false;
    if (Owner().IsActive()) RestartRoutine(animation, PopIn());
}

void StudentNameTag::HideAndDestroy() {
    if (std::exchange(isClosing, true)) return;
    // An inactive owner gets no closing animation, so the tag goes at once.
    if (!Owner().IsActive()) return Destroy(this);
    RestartRoutine(animation, PopOut());
}

Routine StudentNameTag::PopIn() {
    const Vec2 fromScale = GetTransform().scale;
    const float fromAlpha = Get<CanvasGroup>()->alpha;
    const auto step = [=, this](float t) {
        // Unclamped, or the part above 1 would be cut off.
        GetTransform().scale = LerpUnclamped(fromScale, shownScale, Overshooting(t, overshoot));
        // Full alpha comes at t = 0.4, which is 0.072 s into the default 0.18.
        Get<CanvasGroup>()->alpha = Lerp(fromAlpha, 1.f, FadeInSpeed * t);
    };
    co_await Animate(popInDuration, step, Clock::Real);
}

Routine StudentNameTag::PopOut() {
    const Vec2 fromScale = GetTransform().scale;
    const float fromAlpha = Get<CanvasGroup>()->alpha;
    const auto step = [=, this](float t) {
        // Shrinks slowly at first, then fast: at half time 0.875 is still left.
        const float left = 1 - t * t * t;
        GetTransform().scale = fromScale * left;
        Get<CanvasGroup>()->alpha = fromAlpha * left;
    };
    co_await Animate(popOutDuration, step, Clock::Real);
    Destroy(this);
}

}  // namespace afterhours
