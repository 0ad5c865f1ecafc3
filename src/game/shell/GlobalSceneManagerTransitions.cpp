/*
 * Hides base-scene changes, either behind a black canvas that fades in and out or behind the
 * loading scene. Each transition awaits its swap under the cover, reads lastSwapOk and announces
 * only a success. The loading-scene route falls back to the blackout if its scene will not load.
 * PrepareTransitionCanvas must have run before any of them, because showing and hiding the canvas
 * use it unchecked.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/Covers.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/shell/LoadingSceneController.h"

namespace afterhours {
namespace {

// Below the default order of GlobalUIManager's input blocker, 32760, so that the blocker stays on
// top of the cover.
constexpr int CoverSortingOrder = 32750;

}  // namespace

void GlobalSceneManager::PrepareTransitionCanvas() {
    // The pair is replaced together, so the group that is faded always sits on the canvas that is
    // shown.
    if (!transitionCanvas || !transitionCanvasGroup) {
        transitionCanvas = &AddCoverCanvas(this, "TransitionCanvas", CoverSortingOrder);
        transitionCanvasGroup = &transitionCanvas->Owner().Add<CanvasGroup>();
        AddCoverImage(transitionCanvas, "Overlay", transitionColor);
        Log::Info("[GlobalSceneManager] 转场遮罩已自动创建");
    }
    HideTransitionCanvas();
}

// Still invisible, but it already keeps the pointer from the scene.
void GlobalSceneManager::ShowTransitionCanvas() {
    transitionCanvasGroup->alpha = 0;
    transitionCanvasGroup->blocksPointer = true;
    SetActive(transitionCanvas, true);
}

void GlobalSceneManager::HideTransitionCanvas() {
    transitionCanvasGroup->SetShown(false);
    SetActive(transitionCanvas, false);
}

Routine GlobalSceneManager::UnderBlackout(Routine work, BlackoutTimes times) {
    isTransitioning = true;
    ShowTransitionCanvas();
    co_await FadeCanvasGroup(transitionCanvasGroup, 0, 1, times.fadeIn);
    co_await work;
    // The hold is skipped only when the swap failed and the times say so; a plain blackout holds
    // either way.
    if (times.hold > 0 && (lastSwapOk || times.holdsAfterFailure)) co_await RealSeconds(times.hold);
    co_await FadeCanvasGroup(transitionCanvasGroup, 1, 0, times.fadeOut);
    HideTransitionCanvas();
    // Cleared before the blackout transitions announce, so a callback from them may already ask
    // for the next base scene.
    isTransitioning = false;
}

Routine GlobalSceneManager::TransitionWithBlackout(Switch request) {
    const BlackoutTimes times{fadeInDuration, postLoadDelay, fadeOutDuration};
    co_await UnderBlackout(SwapBaseScene(request.sceneName, request.unloadAllOthers), times);
    if (lastSwapOk) AnnounceSwap(request);
}

Routine GlobalSceneManager::TransitionToExclusiveSceneWithBlackout(Switch request) {
    BlackoutTimes times{fadeInDuration, postLoadDelay, fadeOutDuration};
    if (useDedicatedGameEndTransition) times = {gameEndFadeInDuration, gameEndPostLoadDelay, gameEndFadeOutDuration};
    // Must follow the assignment above, which puts this member back to its default of true.
    times.holdsAfterFailure = false;
    co_await UnderBlackout(ReplaceEveryScene(request.sceneName), times);
    if (!lastSwapOk) co_return;
    Announce(request);
    Log::Info("[GlobalSceneManager] 独占切换完成: {0}（仅保留目标场景）", request.sceneName);
}

Routine GlobalSceneManager::TransitionWithLoadingScene(Switch request) {
    isTransitioning = true;
    // Until the loading screen catches the pointer, the second half of a double click would still reach the old scene.
    ShowTransitionCanvas();
    co_await LoadSceneByAddress(loadingSceneName, LoadMode::Additive);
    if (!IsSceneLoaded(loadingSceneName)) {
        Log::Error("[GlobalSceneManager] 无法加载 LoadingScene '{0}'，回退黑幕流程。", loadingSceneName);
        // UnderBlackout starts the cover again from alpha 0 and clears isTransitioning at its end,
        // so nothing is left to undo here.
        co_await TransitionWithBlackout(request);
        co_return;
    }
    co_await NextFrame();
    HideTransitionCanvas();

    // May be none if the loading scene holds no controller; the swap then goes ahead without the
    // fades.
    const Ref<LoadingSceneController> screen = LoadingSceneController::Instance;
    if (screen) co_await screen->FadeIn();
    co_await SwapBaseScene(request.sceneName, request.unloadAllOthers);
    // Announced while the loading screen is still up, so listeners can prepare the scene unseen.
    // isTransitioning is still set, so a base-scene request made from the callback is refused.
    if (lastSwapOk) AnnounceSwap(request);
    if (minLoadingTime > 0) co_await RealSeconds(minLoadingTime);
    if (screen) co_await screen->FadeOut();
    co_await UnloadSceneByName(loadingSceneName);
    isTransitioning = false;
}

// A callback that throws must not leave the cover up for good.
void GlobalSceneManager::Announce(const Switch& request) {
    OnBaseSceneLoaded.Raise(request.sceneName);
    Guarded("a scene request's callback", [&] { Notify(request.onLoaded); });
}

void GlobalSceneManager::AnnounceSwap(const Switch& request) {
    Announce(request);
    Log::Info("[GlobalSceneManager] 切换完成: {0}（MainUIScene: {1}）", request.sceneName, IsPersistentUILoaded());
}

}  // namespace afterhours
