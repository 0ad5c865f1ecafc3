#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace afterhours {

class Label;

// The clock of a search day, in minutes since midnight. It announces its deadline once.
class GameTimeSystem final : public Component, public Singleton<GameTimeSystem> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

    float CurrentMinutes() const { return currentMinutes; }
    std::string GetTimeString() const;
    // Also while paused.
    void AdvanceTime(float minutes);
    void ShowOn(Label* label);

    void Debug_SkipToNearDeadline() { currentMinutes = static_cast<float>(deadlineMinutes - 10); }
    void Debug_Reset();

    bool isPaused = false;
    Event<> OnDeadlineReached;

private:
    int startMinutes = 570;
    int deadlineMinutes = 1020;
    float timeScale = 1;
    Ref<Label> timeText;

    float currentMinutes = 0;
    bool deadlineFired = false;
};

}  // namespace afterhours
