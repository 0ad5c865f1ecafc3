/*
 * Counts the day in fractional minutes and raises an event when the deadline is reached. Both the
 * passing frames and the time charged for activities go through AdvanceTime, so the label and the
 * deadline are handled in one place.
 */
#include "game/search/GameTimeSystem.h"

#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {

void GameTimeSystem::Describe(Fields& fields) {
    fields("startMinutes", startMinutes)("deadlineMinutes", deadlineMinutes)("timeScale", timeScale);
    fields("timeText", timeText);
}

void GameTimeSystem::OnCreated() {
    if (ClaimInstance()) currentMinutes = static_cast<float>(startMinutes);
}

// The day waits while the player turns the sound down, as it does during a talk.
void GameTimeSystem::OnUpdate() {
    const bool isBehindSettings = GlobalSceneManager::Instance && GlobalSceneManager::Instance->IsSettingsLoaded();
    if (!deadlineFired && !isPaused && !isBehindSettings) AdvanceTime(Time::Delta() * timeScale);
}

std::string GameTimeSystem::GetTimeString() const {
    const int minutes = FloorToInt(currentMinutes);
    // Fractions are cut off, so 570.9 reads 09:30. Hours do not wrap at midnight: 1440 reads
    // 24:00.
    return Format("{0:D2}:{1:D2}", minutes / 60, minutes % 60);
}

void GameTimeSystem::AdvanceTime(float minutes) {
    currentMinutes += minutes;
    if (timeText) timeText->text = GetTimeString();
    // The flag is set before the handlers run, so one that advances the time again cannot raise
    // the event twice.
    if (currentMinutes >= static_cast<float>(deadlineMinutes) && !std::exchange(deadlineFired, true)) {
        OnDeadlineReached.Raise();
    }
}

void GameTimeSystem::ShowOn(Label* label) {
    timeText = label;
}

void GameTimeSystem::Debug_Reset() {
    deadlineFired = false;
    currentMinutes = static_cast<float>(startMinutes);
}

}  // namespace afterhours
