/*
 * Plays the sweeper's break-in as one long routine: clear the screen, go to the door, hide the
 * room's interface, run a scene, fade to black, call back. Play and PlayDrellanEnding differ just
 * in the scene that they hand to Run. The scene picks an intrusion and shares the context with it,
 * through which the intrusion reports its current picture. isPlaying guards the whole run, so the
 * context and the layers serve one cinematic at a time. After the fade the layers stay up and go
 * on covering what lies behind them.
 */
#include "game/threats/sweeper/SweeperBreakInCinematic.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Opacity.h"
#include "game/night/screens/ClearScreen.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/settings/AudioManager.h"
#include "game/shell/Covers.h"
#include "game/threats/Pause.h"
#include "game/threats/sweeper/SweeperIntrusionBase.h"

namespace afterhours {
namespace {

// In seconds. Both moves of the interception are divided by their length, so neither may be zero.
constexpr float ShortestMove = 0.01f;

void Place(Transform* picture, Vec2 position) {
    if (picture) picture->anchoredPosition = position;
}

// Keeps the pointer from everything behind the group.
void Block(CanvasGroup* group, float alpha) {
    if (!group) return;
    SetActive(group, true);
    SetOpacity(group, alpha);
    group->blocksPointer = true;
}

}  // namespace

void SweeperBreakInCinematic::Describe(Fields& fields) {
    fields("cinematicCanvasGroup", cinematicCanvasGroup)("cinematicCanvasRect", cinematicCanvasRect);
    fields("blackMask", blackMask)("doorObject", doorObject)("extraObjectsToHide", extraObjectsToHide);
    fields("delayAfterRoomPanelReady", delayAfterRoomPanelReady)("fadeToBlackDuration", fadeToBlackDuration);
    fields("intrusions", intrusions)("drellanEndingDrellanVisual", drellanEndingDrellanVisual);
    fields("drellanAppearStartPos", drellanAppearStartPos)("drellanAppearImpactPos", drellanAppearImpactPos);
    fields("drellanAppearDuration", drellanAppearDuration)("drellanAppearCurve", drellanAppearCurve);
    fields("drellanKnockAwayEndPos", drellanKnockAwayEndPos)("drellanKnockAwayDuration", drellanKnockAwayDuration);
    fields("drellanBlushEffect", drellanBlushEffect)("drellanBlushFadeDuration", drellanBlushFadeDuration);
    fields("drellanElbowSfx", drellanElbowSfx)("drellanElbowVolume", drellanElbowVolume);
    fields.Action("ForceResetState", [this] { ForceResetState(); });
    fields.Action("TestPlayCinematic", [this] { TestPlayCinematic(); });
    fields.Action("TestPlayDrellanEnding", [this] { TestPlayDrellanEnding(); });
}

void SweeperBreakInCinematic::OnCreated() {
    HideLayers();
}

// The scene is built only when nothing is playing; a refused call leaves the running cinematic and
// its callback untouched.
void SweeperBreakInCinematic::Play(Callback onFinished) {
    if (!isPlaying) StartRoutine(Run(BreakIn(), std::move(onFinished)));
}

void SweeperBreakInCinematic::PlayDrellanEnding(Callback onFinished) {
    if (!isPlaying) StartRoutine(Run(BreakInOnDrellan(), std::move(onFinished)));
}

// Everything is reset before the first wait, so nothing left over from an earlier run shows while
// the room is still moving to the door. The scene is awaited whole: if it ends early because no
// intrusion was found, the fade and the callback still follow.
Routine SweeperBreakInCinematic::Run(Routine scene, Callback onFinished) {
    isPlaying = true;
    context.ResetRuntime();
    PrepareVisualState();
    PrepareIntrusions();
    PrepareDrellanEndingVisualState();
    co_await MoveToDoor();
    co_await Pause(delayAfterRoomPanelReady, Clock::Real);
    HideGameplayUI();

    co_await scene;
    // Starts from the mask's present alpha, so there is no jump if something has darkened it
    // already.
    if (blackMask) co_await FadeCanvasGroup(blackMask, blackMask->alpha, 1, fadeToBlackDuration);
    // Cleared before the callback, so that the callback may itself start another cinematic.
    isPlaying = false;
    Notify(std::move(onFinished));
}

// Without a manager there is no transition to wait for, so the screen is cleared on the spot.
// Otherwise the manager gets ClearScreen and a signal, and the routine sleeps until that signal
// comes; if it never came, the cinematic would stay here with isPlaying set.
Routine SweeperBreakInCinematic::MoveToDoor() {
    if (!NightGameUIManager::Instance) co_return ClearScreen();
    const Completion arrived;
    NightGameUIManager::Instance->PlaySweeperIntrusionTransitionToRoomPanel(ClearScreen, arrived.Signal());
    co_await arrived;
}

Routine SweeperBreakInCinematic::BreakIn() {
    SweeperIntrusionBase* intrusion = picker.PickRandomIntrusion(intrusions);
    if (!intrusion) co_return Log::Warning("[SweeperBreakInCinematic] 未找到有效的突入脚本，将直接黑屏。");
    co_await intrusion->Play(&context);
}

Routine SweeperBreakInCinematic::BreakInOnDrellan() {
    const Ref<SweeperIntrusionBase> intrusion = picker.PickRandomIntrusion(intrusions);
    if (!intrusion) co_return Log::Warning("[SweeperBreakInCinematic] 未找到有效的随机突入，跳过岚舟拦截段。");

    // The draw has to come before the time is asked for, since an intrusion may derive the time
    // from it. PlayPrepared then plays that same draw, whereas Play would draw again and the blow
    // would miss its moment.
    intrusion->PreparePlayRuntime();
    const float interceptTime = intrusion->GetDrellanInterceptTime();
    const Ref<Transform> sweeper = intrusion->ResolveDrellanInterceptTarget();
    // Runs beside this routine, so that it can be cut off at the blow. With an intercept time of
    // 0.9 the entrance gets one frame plus 0.9 seconds.
    RoutineHandle entrance = StartRoutine(intrusion->PlayPrepared(&context));
    co_await NextFrame();
    co_await Pause(interceptTime, Clock::Real);
    // Stopped before the elbow, or the entrance and the knock would both keep writing the
    // sweeper's position.
    entrance.Stop();

    AudioManager::PlaySFX(drellanElbowSfx, drellanElbowVolume);
    // CurrentVisual is set once PlayPrepared has begun, so this fallback is read here and not
    // before the entrance.
    co_await PlayDrellanInterceptionPhase(sweeper ? sweeper : context.CurrentVisual);
    SetActive(drellanBlushEffect, true);
    co_await FadeCanvasGroup(drellanBlushEffect, 0, 1, drellanBlushFadeDuration);
}

Routine SweeperBreakInCinematic::PlayDrellanInterceptionPhase(Ref<Transform> sweeper) {
    SetActive(drellanEndingDrellanVisual, true);
    SetOpacity(drellanEndingDrellanVisual, 1);
    // The target can be another object than the picture that the entrance switched on.
    SetActive(sweeper, true);

    const float appearTime = std::max(drellanAppearDuration, ShortestMove);
    const float knockTime = std::max(drellanKnockAwayDuration, ShortestMove);
    // Both moves start together and share one animation as long as the longer of them. With 0.12
    // and 0.18 seconds it lasts 0.18; halfway, at 0.09, 岚舟 is at 0.75 of his way before the curve,
    // and the sweeper at 0.5 of his.
    const float duration = std::max(appearTime, knockTime);
    const Vec2 hitAt = sweeper ? sweeper->anchoredPosition : Vec2{};
    // Captures by reference, which holds because the routine keeps these locals alive until the
    // animation is over. The appearance is not clamped after the curve, so a curve above 1 carries
    // 岚舟 past the impact point.
    const auto elbow = [&](float t) {
        const float appeared = drellanAppearCurve.Evaluate(Clamp01(t * duration / appearTime));
        const float knocked = Clamp01(t * duration / knockTime);
        Place(drellanEndingDrellanVisual, LerpUnclamped(drellanAppearStartPos, drellanAppearImpactPos, appeared));
        Place(sweeper, Lerp(hitAt, drellanKnockAwayEndPos, knocked));
        SetOpacity(sweeper, 1 - knocked);
    };
    co_await Animate(duration, elbow, Clock::Real);
}

// Lowers opacity only; the canvas group and the mask stay active.
void SweeperBreakInCinematic::HideLayers() {
    SetOpacity(cinematicCanvasGroup, 0);
    SetOpacity(blackMask, 0);
    PrepareDrellanEndingVisualState();
}

// The mask is active but transparent from the start, ready for the closing fade. Both layers hold
// back the pointer during the walk to the door as well.
void SweeperBreakInCinematic::PrepareVisualState() {
    Block(cinematicCanvasGroup, 1);
    Block(blackMask, 0);
}

void SweeperBreakInCinematic::PrepareIntrusions() {
    for (SweeperIntrusionBase* intrusion : intrusions) {
        if (intrusion) intrusion->PrepareForCinematic();
    }
}

// Done for the ordinary break-in too, so the pictures of an earlier side ending do not turn up in
// it.
void SweeperBreakInCinematic::PrepareDrellanEndingVisualState() {
    for (const ObjectOf picture : {ObjectOf(drellanEndingDrellanVisual), ObjectOf(drellanBlushEffect)}) {
        SetActive(picture, false);
        SetOpacity(picture, 0);
    }
}

// Called after the arrival and the delay, so the door stays in view until then. ForceResetState
// does not switch these objects on again.
void SweeperBreakInCinematic::HideGameplayUI() {
    SetActive(doorObject, false);
    for (const Ref<SceneObject>& object : extraObjectsToHide) SetActive(object, false);
}

// Run is cut off before its end, so isPlaying must be cleared by hand, or every later Play would
// be dropped. The callback of the stopped run is not called.
void SweeperBreakInCinematic::ForceResetState() {
    StopAllRoutines();
    isPlaying = false;
    HideLayers();
    Log::Warning("[SweeperBreakInCinematic] 已强制停止并重置状态。");
}

void SweeperBreakInCinematic::TestPlayCinematic() {
    Log::Info("<color=yellow>[SweeperBreakInCinematic] 开始测试播放演出...</color>");
    Play([] { Log::Info("<color=green>[SweeperBreakInCinematic] 演出播放完毕，回调已触发！</color>"); });
}

void SweeperBreakInCinematic::TestPlayDrellanEnding() {
    Log::Info("<color=yellow>[SweeperBreakInCinematic] 开始测试岚舟结局演出...</color>");
    PlayDrellanEnding([] { Log::Info("<color=green>[SweeperBreakInCinematic] 岚舟结局演出播放完毕！</color>"); });
}

}  // namespace afterhours
