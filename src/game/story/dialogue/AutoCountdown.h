#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace afterhours {

class Label;

// Auto mode's wait after a line, with its settings. It can count the seconds down on a debug label.
class AutoCountdown {
public:
    // Lists its fields among its owner's.
    void Describe(Fields& fields);

    // Replaces a countdown that runs. `note` follows the seconds on the debug label.
    void Start(Component& host, float additionalDelay, Callback onExpired, std::string note = {});
    void Stop() { routine.Stop(); }
    bool IsRunning() const { return static_cast<bool>(routine); }

    void SetAutoDialogueDelay(float delay);
    float GetAutoDialogueDelay() const { return autoDialogueDelay; }
    void SetGraphTransitionWaitTime(float time);
    float GetGraphTransitionWaitTime() const { return graphTransitionWaitTime; }
    void SetShowAutoCountdown(bool show) { showAutoCountdown = show; }

    void UpdateDebugInfo(std::string_view message) const;
    void ClearDebugInfo() const;

private:
    Routine WaitForAutoDialogue(float delay, Callback onExpired, std::string note);

    float autoDialogueDelay = 2;
    bool showAutoCountdown = true;
    float graphTransitionWaitTime = 1;
    Ref<Label> debugText;
    RoutineHandle routine;
};

}  // namespace afterhours
