/*
 * Turns a room item into a door visitor: it works out the chance of a knock and runs the visit
 * from the first line to the closing callback. PlayDoorEvent counts the knock and starts
 * RunDoorEvent, a coroutine that shows the dialogue canvas, has the subclass build the talk, waits
 * for it to play, and then hands over to OnDoorEventEnd. The chance comes from the draw profile
 * times a multiplier, clamped at the end. Angry shakes share one routine handle, so a new one
 * replaces the last.
 */
#include "game/night/door/InteractableItemCharacter.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void InteractableItemCharacter::Describe(Fields& fields) {
    PortrayedItem::Describe(fields);
    fields("characterType", characterType)("characterDisplayPrefabs", characterDisplayPrefabs);
    fields("drawProfile", drawProfile)("knockSound", knockSound)("angryTintColor", angryTintColor);
    fields.Action("DebugInjectToKnockQueue", [this] { DebugInjectToKnockQueue(); });
}

void InteractableItemCharacter::OnDisabled() {
    angryDisplay.Stop();
    PortrayedItem::OnDisabled();
}

float InteractableItemCharacter::GetDrawProbability(const CharacterDrawContext& context) const {
    // Only the count is passed on. The other overload builds its own context, and a subclass that
    // overrides it still has its result clamped here.
    return Clamp01(GetDrawProbability(context.StudentsAlreadyDrawn));
}

float InteractableItemCharacter::GetDrawProbability(int studentsAlreadyDrawn) const {
    // While the roster is being drawn, the queue holds just those drawn from it.
    const CharacterDrawContext context(NightGameManager::Instance, TurnEventManager::Instance, studentsAlreadyDrawn,
                                       studentsAlreadyDrawn);
    if (!CanParticipateInDraw(context)) return 0;
    const float configured = std::max(0.f, EvaluateConfiguredDrawProbability(context));
    // Each factor is floored at zero on its own; otherwise -0.5 times -2 would give a chance of 1.
    return configured * std::max(0.f, GetDrawProbabilityMultiplier(context));
}

float InteractableItemCharacter::EvaluateConfiguredDrawProbability(const CharacterDrawContext& context) const {
    if (drawProfile.mode == DrawProbabilityMode::Custom) {
        Log::Warning("[{0}] DrawProfile 模式为 Custom，但未 override EvaluateConfiguredDrawProbability，返回 0。",
                     ObjectName());
    }
    return drawProfile.Evaluate(context);
}

void InteractableItemCharacter::PlayKnockSound() const {
    AudioManager::PlaySFX(knockSound);
}

void InteractableItemCharacter::PlayDoorEvent(Callback onComplete) {
    // The count goes up inside the log call, before the routine starts, so BuildDoorDialogue sees
    // 1 on the first visit. Removing this line would stop the counting.
    Log::Info("[{0}] 第 {1} 次门事件", ObjectName(), ++knockCount);
    StartRoutine(RunDoorEvent(std::move(onComplete)));
}

Routine InteractableItemCharacter::RunDoorEvent(Callback onComplete) {
    const Ref<NightGameDialogueCanvas> canvas = NightGameDialogueCanvas::Instance;
    SetActiveDialogueCanvas(canvas);
    if (canvas) canvas->Show();
    currentDisplayInstance = nullptr;
    autoShowDoorDisplay = true;
    // The talk is built before the picture is shown because building it may clear
    // autoShowDoorDisplay.
    const Talk talk = BuildDoorDialogue(knockCount);
    if (autoShowDoorDisplay) ShowCharacterDisplay();

    co_await PlayTalk(talk, *this);

    DestroyCurrentDisplay();
    if (canvas) canvas->Hide();
    SetActiveDialogueCanvas(nullptr);
    OnDoorEventEnd(std::move(onComplete));
}

void InteractableItemCharacter::OnDoorEventEnd(Callback onComplete) {
    if (NightGameUIManager::Instance) NightGameUIManager::Instance->ShowRoomPanelCanvas();
    HandleDoorEventComplete(std::move(onComplete));
}

void InteractableItemCharacter::DebugInjectToKnockQueue() {
    if (Owner().IsTemplate()) return Log::Warning("[{0}] 只能在游戏运行时加入敲门队列", ObjectName());
    const auto& doorLoop = TurnEventManager::Instance;
    if (!doorLoop) return Log::Warning("[{0}] 无法加入敲门队列：TurnEventManager.Instance 为空", ObjectName());
    doorLoop->DebugInjectCharacterToCurrentTurn(this);
}

SceneObject* InteractableItemCharacter::ResolveCharacterDisplayPrefab(SceneObject* overridePrefab) const {
    // A copy, so dropping the empty entries leaves the configured list as it was.
    std::vector<Template> alternatives = characterDisplayPrefabs;
    std::erase_if(alternatives, [](const Template& each) { return !each; });
    if (overridePrefab || alternatives.empty()) return PortrayedItem::ResolveCharacterDisplayPrefab(overridePrefab);
    return Random::Pick(alternatives);
}

void InteractableItemCharacter::PlayAngryDisplay(AngryStyle style, SceneObject* target, bool ensureVisible) {
    if (style.duration <= 0) return;
    // A duration of zero or less has returned by now, so it never brings up a picture either.
    if (!target) target = currentDisplayInstance;
    if (!target && ensureVisible) target = ShowCharacterDisplay();
    if (target) RestartRoutine(angryDisplay, AngryShake(target, style, angryTintColor));
}

Talk InteractableItemCharacter::AngryThen(AngryStyle style, Ref<SceneObject> target, bool ensureVisible) {
    // The values are copied because the step runs later. A null target is resolved then, against
    // the picture showing at that moment.
    return talk::Do([=, this] { PlayAngryDisplay(style, target, ensureVisible); });
}

}  // namespace afterhours
