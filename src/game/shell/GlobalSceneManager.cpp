/*
 * Moves the game between scenes: one base scene, overlays on top of it, and a main UI scene that
 * stays across ordinary swaps. `LoadBaseScene` picks a transition, `SwapBaseScene` brings the new
 * base in beside the old and then unloads what it replaces, and `LoadSingle` clears everything for
 * one scene. Requests are noted in `latestRequests`, which makes those for one name take turns.
 * The routines return no result, so `lastSwapOk` tells whether the last swap worked.
 */
#include "game/shell/GlobalSceneManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace afterhours {

void GlobalSceneManager::Describe(Fields& fields) {
    fields("mainMenuSceneName", mainMenuSceneName)("searchGameSceneName", searchGameSceneName);
    fields("nightGameSceneName", nightGameSceneName)("dialogueSceneName", dialogueSceneName);
    fields("mainUISceneName", mainUISceneName)("settingsSceneName", settingsSceneName);
    fields("snackShopSceneName", snackShopSceneName)("gameEndSceneName", gameEndSceneName);
    fields("loadingSceneName", loadingSceneName)("baseEntrySceneName", baseEntrySceneName);
    fields("dlcEntrySceneName", dlcEntrySceneName)("updateNoticeSceneName", updateNoticeSceneName);
    fields("transitionCanvas", transitionCanvas)("transitionCanvasGroup", transitionCanvasGroup);
    fields("fadeInDuration", fadeInDuration)("fadeOutDuration", fadeOutDuration)("transitionColor", transitionColor);
    fields("postLoadDelay", postLoadDelay)("minLoadingTime", minLoadingTime);
    fields("useDedicatedGameEndTransition", useDedicatedGameEndTransition);
    fields("gameEndFadeInDuration", gameEndFadeInDuration)("gameEndPostLoadDelay", gameEndPostLoadDelay);
    fields("gameEndFadeOutDuration", gameEndFadeOutDuration);
    DescribeDebugCommands(fields);
}

void GlobalSceneManager::OnCreated() {
    if (!ClaimInstance()) return;
    Owner().SurviveSceneLoads();
    PrepareTransitionCanvas();
    // Seeded from the open scene, since the subscriptions below only hear of later changes.
    currentBaseScene = Scenes::Active().Name();
    Scenes::OnLoaded().Subscribe(this, &GlobalSceneManager::OnSceneLoaded);
    Scenes::OnUnloaded().Subscribe(this, &GlobalSceneManager::OnSceneUnloaded);
}

void GlobalSceneManager::OnSceneLoaded(Scene& scene, LoadMode mode) {
    // Additive loads do not change the base; `SwapBaseScene` sets the name itself once its scene
    // is active.
    if (mode != LoadMode::Single) return;
    currentBaseScene = scene.Name();
    Log::Info("[GlobalSceneManager] 已同步 Single 场景切换，当前 Base Scene: {0}", currentBaseScene);
}

void GlobalSceneManager::OnSceneUnloaded(const std::string& sceneName) {
    loadedOverlays.erase(sceneName);
    // During a swap this leaves the name empty from the old base's unloading until the new name is
    // set.
    if (sceneName == currentBaseScene) currentBaseScene.clear();
}

void GlobalSceneManager::LoadBaseScene(std::string sceneName, Callback onLoaded, bool useLoadingScreen,
                                       bool unloadAllOthers) {
    // A refused request is dropped, not queued, and its callback is not run.
    if (isTransitioning) return Log::Warning("[GlobalSceneManager] 转场中，忽略请求: {0}", sceneName);
    if (IsBlank(sceneName)) return Log::Error("[GlobalSceneManager] Base Scene 名称为空。");

    // The main menu clears the other scenes whatever the caller asked. The name is copied, not
    // moved, as the choice below still reads it; there the game end comes first, so asking for a
    // loading screen makes no difference to it.
    const Switch request{sceneName, std::move(onLoaded), unloadAllOthers || sceneName == mainMenuSceneName};
    if (sceneName == gameEndSceneName) {
        StartRoutine(TransitionToExclusiveSceneWithBlackout(request));
    } else if (useLoadingScreen && !loadingSceneName.empty()) {
        StartRoutine(TransitionWithLoadingScene(request));
    } else {
        StartRoutine(TransitionWithBlackout(request));
    }
}

void GlobalSceneManager::LoadMainMenu(Callback onLoaded) {
    LoadBaseScene(mainMenuSceneName, std::move(onLoaded));
}

void GlobalSceneManager::LoadSearchGame(Callback onLoaded, bool useLoadingScreen) {
    LoadBaseScene(searchGameSceneName, std::move(onLoaded), useLoadingScreen);
}

void GlobalSceneManager::LoadNightGame(Callback onLoaded, bool useLoadingScreen) {
    LoadBaseScene(nightGameSceneName, std::move(onLoaded), useLoadingScreen);
}

void GlobalSceneManager::LoadDialogue(Callback onLoaded, bool useLoadingScreen) {
    LoadBaseScene(dialogueSceneName, std::move(onLoaded), useLoadingScreen);
}

void GlobalSceneManager::LoadGameEnd(Callback onLoaded) {
    LoadBaseScene(gameEndSceneName, std::move(onLoaded));
}

Routine GlobalSceneManager::LoadSingle(std::string sceneName, Callback onLoaded) {
    if (isTransitioning) co_return Log::Warning("[GlobalSceneManager] 转场中，忽略 Single 请求: {0}", sceneName);
    if (IsBlank(sceneName)) co_return Log::Error("[GlobalSceneManager] LoadSingle 的场景名称为空。");

    isTransitioning = true;
    // The routine is the caller's, and may die with the caller's scene.
    const ScopeGuard ending(WhileAlive([this] { isTransitioning = false; }));
    co_await ReplaceEveryScene(sceneName);
    // `LoadSceneByAddress` has logged the failure by now, and nothing is announced.
    if (!lastSwapOk) co_return;
    co_await TryLoadUpdateNoticeForEntry(sceneName);
    Announce({sceneName, onLoaded});
}

bool GlobalSceneManager::IsBusy(const std::string& sceneName) const {
    const auto request = latestRequests.find(sceneName);
    return request != latestRequests.end() && !request->second.IsDone();
}

// Requests for one scene take turns, so that two which overlap never make two copies of it.
Routine GlobalSceneManager::LoadSceneByAddress(std::string sceneName, LoadMode mode) {
    while (IsBusy(sceneName)) co_await NextFrame();
    // Tested after the wait, as the request waited for may have loaded this very scene. A Single
    // load goes on even so, since it also has to remove the others.
    if (mode == LoadMode::Additive && IsSceneLoaded(sceneName)) co_return;

    const SceneRequest request = Scenes::Load(sceneName, mode);
    // Recorded before waiting, so that a second call for this name finds it busy.
    latestRequests.insert_or_assign(sceneName, request);
    co_await request;
    if (!request.Succeeded()) Log::Error("[GlobalSceneManager] 场景加载失败: {0}\n{1}", sceneName, request.Error());
}

Routine GlobalSceneManager::UnloadSceneByName(std::string sceneName) {
    while (IsBusy(sceneName)) co_await NextFrame();
    if (!IsSceneLoaded(sceneName)) co_return;

    const SceneRequest request = Scenes::Unload(sceneName);
    latestRequests.insert_or_assign(sceneName, request);
    co_await request;
}

Routine GlobalSceneManager::ReplaceEveryScene(std::string sceneName) {
    co_await LoadSceneByAddress(sceneName, LoadMode::Single);
    lastSwapOk = latestRequests.at(sceneName).Succeeded();
}

Routine GlobalSceneManager::SwapBaseScene(std::string sceneName, bool unloadAllOthers) {
    // Stays false on each early return below.
    lastSwapOk = false;
    // Asked for the current base again, a swap keeps its overlays too. Judged before the first
    // wait, since the name can change during one.
    const bool staysAsItIs = !unloadAllOthers && sceneName == currentBaseScene;
    // The new scene comes in before the old ones go, so a failed load leaves the player where they
    // were.
    co_await LoadSceneByAddress(sceneName, LoadMode::Additive);
    if (!IsSceneLoaded(sceneName)) {
        co_return Log::Error("[GlobalSceneManager] 无法加载 Base Scene '{0}'。请检查场景名称与场景文件。", sceneName);
    }
    loadedOverlays.erase(sceneName);
    if (!staysAsItIs) co_await UnloadReplacedScenes(sceneName, unloadAllOthers);

    Scene* target = Scenes::Find(sceneName);
    if (!target) co_return Log::Error("[GlobalSceneManager] 目标场景无效: {0}", sceneName);
    Scenes::SetActive(*target);
    currentBaseScene = sceneName;

    if (!IsMainMenu()) {
        co_await LoadSceneByAddress(mainUISceneName, LoadMode::Additive);
        // A missing main UI is logged but does not fail the swap.
        if (!IsPersistentUILoaded()) Log::Error("[GlobalSceneManager] 无法加载 MainUIScene '{0}'。", mainUISceneName);
    }
    lastSwapOk = true;
    co_await TryLoadUpdateNoticeForEntry(sceneName);
}

Routine GlobalSceneManager::UnloadReplacedScenes(std::string target, bool unloadAllOthers) {
    // Names are gathered first, because an unload drops its name from `loadedOverlays` and may
    // clear `currentBaseScene` while this waits. Going from `Night` with the overlay `Settings` to
    // `Search`, the list is `Settings`, `Night`.
    std::vector<std::string> leaving;
    if (unloadAllOthers) {
        for (const Scene* scene : Scenes::Loaded()) leaving.push_back(scene->Name());
    } else {
        leaving.assign(loadedOverlays.begin(), loadedOverlays.end());
        // The main UI is wanted beside the next base too, so it is not unloaded for having been
        // the base.
        if (currentBaseScene != mainUISceneName) leaving.push_back(currentBaseScene);
    }
    for (const std::string& sceneName : leaving) {
        if (sceneName != target && sceneName != loadingSceneName) co_await UnloadSceneByName(sceneName);
    }
}

}  // namespace afterhours
