/*
 * Runs one polling routine that looks for a choice button first and turns to the door only when
 * there is none. Each action is preceded by a delay, and its condition is tested again afterwards
 * because the screen may have changed meanwhile. The public flag and the routine handle are kept
 * in step by StartAutoPlay and StopAutoPlay.
 */
#include "game/night/NightGameAutoPlayer.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/night/door/TurnEventManager.h"

namespace afterhours {
namespace {

bool IsDoorReady() {
    return TurnEventManager::Instance && TurnEventManager::Instance->IsDoorReady();
}

}  // namespace

void NightGameAutoPlayer::Describe(Fields& fields) {
    fields("autoPlayEnabled", autoPlayEnabled)("pollInterval", pollInterval)("doorAnswerDelay", doorAnswerDelay);
    fields("choiceClickDelay", choiceClickDelay)("choiceContainers", choiceContainers);
    fields("excludeButtonKeywords", excludeButtonKeywords);
    fields.Action("StartAutoPlay", [this] { StartAutoPlay(); }).Action("StopAutoPlay", [this] { StopAutoPlay(); });
    fields.Action("OnToggleChanged", [this] { OnToggleChanged(); });
}

void NightGameAutoPlayer::OnEnabled() {
    if (autoPlayEnabled) StartAutoPlay();
}

void NightGameAutoPlayer::StartAutoPlay() {
    autoPlayEnabled = true;
    // Keeps a repeated start from running two loops side by side.
    if (!loop) loop = StartRoutine(Play());
    Log::Info("[AutoPlayer] 自动游玩已开始");
}

// Disabling the component also comes through here and clears the flag, so enabling it again does
// not resume play by itself.
void NightGameAutoPlayer::StopAutoPlay() {
    autoPlayEnabled = false;
    loop.Stop();
    Log::Info("[AutoPlayer] 自动游玩已停止");
}

void NightGameAutoPlayer::OnToggleChanged() {
    if (autoPlayEnabled) {
        StartAutoPlay();
    } else {
        StopAutoPlay();
    }
}

Routine NightGameAutoPlayer::Play() {
    while (autoPlayEnabled) {
        if (const Ref<Button> button = FindChoiceButton()) {
            // With the defaults, a press takes 0.4 s here and 0.4 s of polling before the next
            // search.
            co_await Seconds(choiceClickDelay);
            if (IsValid(button)) button->onClick.Raise();
        } else if (IsDoorReady()) {
            co_await Seconds(doorAnswerDelay);
            if (IsDoorReady()) TurnEventManager::Instance->OnDoorClicked();
        }
        co_await Seconds(pollInterval);
    }
}

// The first valid button in container order wins. Only an empty list falls back to all the roots;
// a list of nothing but null entries finds no button.
Button* NightGameAutoPlayer::FindChoiceButton() const {
    std::vector<SceneObject*> containers(choiceContainers.begin(), choiceContainers.end());
    if (containers.empty()) containers = Scenes::AllRoots();
    for (const SceneObject* container : containers) {
        if (!container) continue;
        for (Button* button : container->GetAllInChildren<Button>()) {
            if (IsValid(button)) return button;
        }
    }
    return nullptr;
}

bool NightGameAutoPlayer::IsValid(const Button* button) const {
    // A hidden canvas stays active, so its group has to be asked too.
    if (!button || !button->Owner().IsActive() || !button->IsInteractable()) return false;
    return std::ranges::none_of(excludeButtonKeywords, [&](const std::string& keyword) {
        // An empty keyword is skipped because every name contains it, which would exclude all
        // buttons. The object's name is compared, not the text on the button.
        return !keyword.empty() && Contains(button->ObjectName(), keyword);
    });
}

}  // namespace afterhours
