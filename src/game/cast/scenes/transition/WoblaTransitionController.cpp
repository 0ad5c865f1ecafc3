/*
 * Plays a full-screen transition and loads the dialogue scene behind it.
 * PlayTransitionAndLoadDialogueScene starts Play as a routine of this component. Play runs three
 * stages in order: the pictures fly in and the screen turns white, a white snapshot replaces that
 * overlay, and the scene loads underneath before the snapshot fades. The handle in transition
 * marks a run in progress, so a second caller joins it instead of starting another. Scope guards
 * clear the covers away if a run is stopped halfway.
 */
#include "game/cast/scenes/transition/WoblaTransitionController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/cast/scenes/transition/FullScreenTransitionSnapshot.h"
#include "game/cast/scenes/transition/HiddenStudents.h"
#include "game/cast/scenes/transition/RuntimeActor.h"
#include "game/settings/AudioManager.h"
#include "game/shell/Covers.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/story/DialogueUIManager.h"

namespace afterhours {
namespace {

constexpr float FallbackDialogueUITimeout = 5;

void Warn(std::string_view message) {
    Log::Warning("<color=yellow>[叠叠乐转场]</color> {0}", message);
}

// A zero or negative pause does not wait at all, not even for one frame.
Routine Pause(float seconds) {
    if (seconds > 0) co_await RealSeconds(seconds);
}

// The canvas outlives scene loads, so whoever asks for it must also arrange for its destruction.
SceneObject& CreateOverlayCanvas(std::string name, int sortingOrder) {
    SceneObject& overlay = AddCoverCanvas(nullptr, std::move(name), sortingOrder).Owner();
    overlay.SurviveSceneLoads();
    return overlay;
}

}  // namespace

void WoblaTransitionController::Describe(Fields& fields) {
    fields("flyInPrefabs", flyInPrefabs)("flyInActors", flyInActors)("outsideScreenMargin", outsideScreenMargin);
    fields("intervalBetweenActors", intervalBetweenActors)("waitAfterLastActor", waitAfterLastActor);
    fields("movementCurve", movementCurve)("whitenCurve", whitenCurve);
    fields("whiteMaterialTemplate", whiteMaterialTemplate)("whiteAmountProperty", whiteAmountProperty);
    fields("screenWhiteDuration", screenWhiteDuration)("snapshotFadeDelay", snapshotFadeDelay);
    fields("snapshotFadeDuration", snapshotFadeDuration);
    fields("animationSortingOrder", animationSortingOrder)("snapshotSortingOrder", snapshotSortingOrder);
    fields("objectWhitenSound", objectWhitenSound)("objectWhitenSoundVolume", objectWhitenSoundVolume);
    fields("screenWhiteSound", screenWhiteSound)("screenWhiteSoundVolume", screenWhiteSoundVolume);
    fields("dialogueSceneName", dialogueSceneName)("setDialogueSceneActive", setDialogueSceneActive);
    fields("waitForDialogueUI", waitForDialogueUI)("dialogueUIWaitTimeout", dialogueUIWaitTimeout);
    fields.Action("RegenerateFlyInActorList", [this] { RegenerateFlyInActorList(); });
}

// The first controller enabled keeps the singleton slot. A later one only logs a warning: it is
// neither destroyed nor disabled.
void WoblaTransitionController::RegisterInstance() {
    if (!Instance) Instance = this;
    if (Instance == this) return;
    Warn(Format("场景中存在多个 WoblaTransitionController。当前单例：{0}，重复对象：{1}", Instance->ObjectName(),
                ObjectName()));
}

void WoblaTransitionController::RegenerateFlyInActorList() {
    SyncFlyInActorsFromPrefabs();
    Log::Info("<color=cyan>[叠叠乐转场]</color> 已根据 {0} 个预制件重新生成飞入配置。", flyInPrefabs.size());
}

// The work runs on this component, so that it ends with the night as well as with the caller.
Routine WoblaTransitionController::PlayTransitionAndLoadDialogueScene(Callback onBeforeSnapshotFade) {
    // A caller that joins a running transition has its own callback dropped. It also sets up no
    // guard, so stopping that caller does not stop the run.
    if (IsPlaying()) {
        Warn("转场动画正在播放，将等待当前动画结束。");
        co_return co_await transition;
    }
    transition = StartRoutine(Play(std::move(onBeforeSnapshotFade)));
    // The guard needs a handle of its own, so that it stops the run started here whatever the
    // member holds by then.
    RoutineHandle started = transition;
    const ScopeGuard stopWithCaller([&started] { started.Stop(); });
    co_await started;
}

Routine WoblaTransitionController::Play(Callback onBeforeSnapshotFade) {
    co_await FlyInAndWhiten();
    const Ref<FullScreenTransitionSnapshot> snapshot = &CreateWhiteSnapshot();
    // Covers a run that ends before the fade has begun, for instance because it was stopped during
    // loading. Once the snapshot is fading it removes itself, and the guard must leave it alone.
    const ScopeGuard neverStayWhite([snapshot] {
        if (snapshot && !snapshot->IsFading()) Destroy(snapshot);
    });
    // Gives the white snapshot a frame before the loading starts.
    co_await NextFrame();
    co_await LoadDialogueScene();
    // The callback runs even if the scene could not be loaded, since LoadDialogueScene logs its
    // failures and returns normally. The snapshot is still opaque here, so changes made by the
    // callback stay hidden until the fade.
    Guarded("<color=red>[叠叠乐转场]</color> 执行白屏淡出前回调时发生异常。", [&] { Notify(onBeforeSnapshotFade); });
    co_await EndOfFrame();
    // With the default values the white is gone about 0.5 seconds from here, 0.05 of delay and
    // 0.45 of fading, while this routine ends after one more frame.
    snapshot->BeginFadeAndDestroy(snapshotFadeDelay, snapshotFadeDuration);
    co_await NextFrame();
}

Routine WoblaTransitionController::FlyInAndWhiten() {
    const HiddenStudents students;
    const Ref<SceneObject> overlay = &CreateOverlayCanvas("WoblaTransitionOverlay", animationSortingOrder);
    // Takes the blocker, the actor layer and the flash away together, at the normal end as well as
    // when the routine is stopped.
    const ScopeGuard removeOverlay([overlay] { Destroy(overlay); });
    AddCoverImage(overlay, "InteractionBlocker", Color::Clear);
    SceneObject& layer = SceneObject::Create("FlyInActorLayer", overlay);
    layer.GetTransform().StretchToParent();
    Image& flash = AddCoverImage(overlay, "WhiteFlash", Color::White.WithAlpha(0));
    // The clear blocker below already takes the pointer input, so the flash need not.
    flash.catchesPointer = false;
    co_await NextFrame();

    std::vector<RuntimeActor> actors;
    for (size_t index = 0; index < flyInActors.size(); ++index) {
        if (index > 0) co_await Pause(intervalBetweenActors);
        // Each flight is awaited before the next begins, so intervalBetweenActors counts from the
        // end of one flight, not from its start.
        co_await AnimateOneActor(flyInActors[index], &layer, &actors);
    }
    co_await Pause(waitAfterLastActor);
    AudioManager::PlaySFX(screenWhiteSound, screenWhiteSoundVolume);
    co_await Animate(
        screenWhiteDuration, [&flash](float t) { flash.color.a = t; }, Clock::Real);
}

// The row is taken by value because a reference could go stale during the waits, if the list of
// actors were regenerated meanwhile.
Routine WoblaTransitionController::AnimateOneActor(FlyInActorDefinition row, Ref<SceneObject> layer,
                                                   std::vector<RuntimeActor>* actors) {
    if (!row.prefab) co_return Warn("发现空的飞入物体配置，已经跳过。");
    co_await Pause(row.delayBeforeStart);
    // The caller's vector owns the actor, which therefore stays after its own flight. The
    // reference holds only because flights run one at a time: another emplace_back during this one
    // could reallocate the vector and leave it dangling.
    RuntimeActor& actor = actors->emplace_back(row, *layer, outsideScreenMargin);
    actor.PrepareGraphicWhitening(whiteMaterialTemplate, whiteAmountProperty);
    AudioManager::PlaySFX(objectWhitenSound, objectWhitenSoundVolume);
    const auto fly = [&](float t) {
        // At the end both values are set to exactly 1 without asking the curves, so an actor
        // arrives and is fully white even if a curve ends elsewhere.
        actor.SetFlightProgress(t < 1 ? movementCurve.Evaluate(t) : 1);
        actor.ApplyWhitenAmount(t < 1 ? whitenCurve.Evaluate(t) : 1);
    };
    co_await Animate(row.flyDuration, fly, Clock::Real);
}

// The default sorting order of 32760 puts this cover above the animation overlay at 32000. The
// caller must start the fade or destroy the snapshot.
FullScreenTransitionSnapshot& WoblaTransitionController::CreateWhiteSnapshot() const {
    SceneObject& cover = CreateOverlayCanvas("WoblaFullScreenSnapShot", snapshotSortingOrder);
    AddCoverImage(cover, "SnapShotImage", Color::White);
    auto& snapshot = cover.Add<FullScreenTransitionSnapshot>();
    snapshot.Initialize(cover.Add<CanvasGroup>());
    return snapshot;
}

// Each early return only logs, so that Play goes on to lift the white even when there is nothing
// to load.
Routine WoblaTransitionController::LoadDialogueScene() {
    if (IsBlank(dialogueSceneName)) co_return Log::Error("<color=red>[叠叠乐转场]</color> DialogueScene 地址为空。");
    GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    if (!scenes) co_return Log::Error("<color=red>[叠叠乐转场]</color> GlobalSceneManager.Instance 为空。");
    co_await scenes->LoadAdditive(dialogueSceneName, setDialogueSceneActive);
    co_await NextFrame();
    if (waitForDialogueUI) co_await WaitForDialogueUI();
    Log::Info("<color=cyan>[叠叠乐转场]</color> DialogueScene 已准备完成：{0}", dialogueSceneName);
}

// Always bounded: the player is looking at a white screen.
Routine WoblaTransitionController::WaitForDialogueUI() {
    // A timeout of zero or less means the fallback, not an endless wait: 0 gives 5 seconds, 2
    // stays 2.
    const float timeout = dialogueUIWaitTimeout > 0 ? dialogueUIWaitTimeout : FallbackDialogueUITimeout;
    const auto deadline = Time::Now(Clock::Real) + timeout;
    co_await Until([deadline] { return DialogueUIManager::Instance || Time::Now(Clock::Real) >= deadline; });
    // The wait ends for either of two reasons, so the instance is looked at again to tell a
    // timeout from success.
    if (!DialogueUIManager::Instance) Warn(Format("等待 DialogueUIManager 超时：{0:F1} 秒。", timeout));
}

}  // namespace afterhours
