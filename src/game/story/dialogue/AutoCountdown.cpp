#include "game/story/dialogue/AutoCountdown.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/platform/Calendar.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Label.h"
#include "game/story/CoversTheStory.h"

namespace afterhours {
namespace {

constexpr float ShortestDelay = 0.5f;
constexpr float CountdownStep = 0.1f;

}  // namespace

void AutoCountdown::Describe(Fields& fields) {
    fields("autoDialogueDelay", autoDialogueDelay)("showAutoCountdown", showAutoCountdown);
    fields("graphTransitionWaitTime", graphTransitionWaitTime)("debugText", debugText);
}

void AutoCountdown::Start(Component& host, float additionalDelay, Callback onExpired, std::string note) {
    const float delay = autoDialogueDelay + std::max(additionalDelay, 0.f);
    host.RestartRoutine(routine, WaitForAutoDialogue(delay, std::move(onExpired), std::move(note)));
}

void AutoCountdown::SetAutoDialogueDelay(float delay) {
    autoDialogueDelay = std::max(delay, ShortestDelay);
}

void AutoCountdown::SetGraphTransitionWaitTime(float time) {
    graphTransitionWaitTime = std::max(time, 0.f);
}

void AutoCountdown::UpdateDebugInfo(std::string_view message) const {
    SetText(debugText, Format("[{0:HH:mm:ss.fff}] {1}", Calendar::Now(), message));
}

void AutoCountdown::ClearDebugInfo() const {
    SetText(debugText, "");
}

// A line is not read while a screen covers it, so its wait starts over from the whole once the screen has gone.
Routine AutoCountdown::WaitForAutoDialogue(float delay, Callback onExpired, std::string note) {
    const float step = showAutoCountdown && debugText ? CountdownStep : delay;
    // Half a step of slack keeps rounding from adding one.
    for (float remaining = delay; remaining > step / 2;) {
        if (IsStoryCovered()) {
            co_await Until([] { return !IsStoryCovered(); });
            remaining = delay;
        }
        if (showAutoCountdown) UpdateDebugInfo(Format("自动对话倒计时: {0:F1}秒{1}", remaining, note));
        co_await SecondsOrUntil(step, IsStoryCovered);
        if (!IsStoryCovered()) remaining -= step;
    }
    routine = {};
    onExpired();
}

}  // namespace afterhours
