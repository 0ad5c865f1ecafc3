/*
 * Gives the story scenes a student lookup, two panel switches and two routines to await. The
 * helpers that go through a manager test its Instance first, so a scene played without that
 * manager simply goes on.
 */
#include "game/cast/scenes/Staging.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/story/DialogueUIManager.h"

namespace afterhours::staging {

InteractableStudent* FindStudent(std::string_view name, Inactive inactive) {
    for (InteractableStudent* student : FindAll<InteractableStudent>(inactive)) {
        if (student->ObjectName() == name || student->itemName == name) return student;
    }
    return nullptr;
}

void SetExtraUIVisible(bool visible) {
    if (NightGameUIManager::Instance) NightGameUIManager::Instance->SetCinematicExtraUIVisible(visible);
}

void HideDialogueBox() {
    if (DialogueUIManager::Instance) DialogueUIManager::Instance->ShowDialoguePanel(false);
}

// logTag is taken by value because the coroutine still reads it after being suspended by the
// unload.
Routine UnloadNightGameScene(std::string logTag) {
    const auto& scenes = GlobalSceneManager::Instance;
    if (!scenes || !GlobalSceneManager::IsSceneLoaded(scenes->NightGameSceneName())) co_return;
    const SceneRequest unload = Scenes::Unload(scenes->NightGameSceneName());
    co_await unload;
    Log::Info("<color=cyan>[{0}]</color> 已卸载 NightGameScene", logTag);
}

Routine Shake(Ref<Transform> target, float duration, float magnitude) {
    const Vec2 rest = target->anchoredPosition;
    // Offsets count from rest, not from the last position, so the shake can't drift: magnitude 20
    // stays within 20 units.
    const auto place = [&](Vec2 offset) {
        if (target) target->anchoredPosition = rest + offset;
    };
    // Also runs when the coroutine is destroyed halfway.
    const ScopeGuard putBack([&] { place({}); });
    co_await Animate(duration, [&](float) { place(Random::InsideUnitCircle() * magnitude); });
}

}  // namespace afterhours::staging
