#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class CanvasGroup;

// Fades the main menu's credits in and out: the panel first and then its text, and back in the opposite order.
class CreditsPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Open() { RestartRoutine(fade, OpenCreditsPanelRoutine()); }
    void Close() { RestartRoutine(fade, CloseCreditsPanelRoutine()); }

private:
    Routine OpenCreditsPanelRoutine();
    Routine CloseCreditsPanelRoutine();
    Routine FadeTo(CanvasGroup& group, float alpha) const;
    void ResetCreditsPanelVisualState();

    Ref<CanvasGroup> creditsPanelCanvasGroup;
    Ref<CanvasGroup> creditsTextRootCanvasGroup;  // Never catches the pointer.
    float creditsFadeDuration = 0.25f;

    RoutineHandle fade;
};

}  // namespace afterhours
