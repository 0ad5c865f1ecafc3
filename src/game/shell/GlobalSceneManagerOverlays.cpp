/*
 * Loads and unloads the scenes that lie beside the base scene: overlays, the HUD and the update
 * notice. The public methods start a routine and return; the routines end in LoadSceneByAddress or
 * UnloadSceneByName and judge success by looking the scene up again. Whatever loads through
 * LoadAdditive is noted in loadedOverlays, except the HUD, and UnloadAllOverlays works from that
 * set. The notice takes the same path but also keeps its own once-per-run flag.
 */
#include "engine/core/Strings.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {

// The HUD is no overlay, whoever asks for it: overlays go with every swap, and the HUD must outlast them.
void GlobalSceneManager::RecordOverlay(const std::string& sceneName) {
    if (sceneName != mainUISceneName) loadedOverlays.insert(sceneName);
}

Routine GlobalSceneManager::LoadAdditive(std::string sceneName, bool setActiveScene, Callback onLoaded) {
    co_await LoadSceneByAddress(sceneName, LoadMode::Additive);
    // The load reports nothing, so this lookup is the test for success. On failure the routine
    // ends with no record and no callback.
    Scene* scene = Scenes::Find(sceneName);
    if (!scene) co_return;
    // Recorded before the callback, so that a callback which unloads all overlays reaches this
    // scene as well.
    RecordOverlay(sceneName);
    if (setActiveScene) Scenes::SetActive(*scene);
    Notify(onLoaded);
}

Routine GlobalSceneManager::UnloadAdditive(std::string sceneName, Callback onComplete) {
    co_await UnloadSceneByName(sceneName);
    // Runs whether or not there was anything to unload.
    Notify(onComplete);
}

void GlobalSceneManager::LoadOverlayScene(std::string sceneName, Callback onComplete) {
    // The routine outlives this call, so the name and the callback are moved into it rather than
    // referred to.
    StartRoutine(LoadOverlay(std::move(sceneName), std::move(onComplete)));
}

Routine GlobalSceneManager::LoadOverlay(std::string sceneName, Callback onComplete) {
    if (IsBlank(sceneName)) {
        Log::Error("[GlobalSceneManager] Overlay 场景名称为空。");
    } else if (IsSceneLoaded(sceneName) && !IsBusy(sceneName)) {
        Log::Warning("[GlobalSceneManager] {0} 已加载，忽略", sceneName);
        // The scene may have been loaded by other means, so it is recorded here too; otherwise
        // UnloadAllOverlays would pass it by.
        RecordOverlay(sceneName);
    } else {
        // The callback is not handed on: LoadAdditive would drop it on failure, and on success it
        // would run twice, here and at the end.
        co_await LoadAdditive(sceneName, false);
        if (IsSceneLoaded(sceneName)) Log::Info("[GlobalSceneManager] Overlay 已加载: {0}", sceneName);
    }
    Notify(onComplete);
}

void GlobalSceneManager::UnloadOverlayScene(std::string sceneName, Callback onComplete) {
    StartRoutine(UnloadOverlay(std::move(sceneName), std::move(onComplete)));
}

Routine GlobalSceneManager::UnloadOverlay(std::string sceneName, Callback onComplete) {
    // Read before the unload, since afterwards a scene that was never there looks the same as one
    // just removed.
    const bool wasLoaded = IsSceneLoaded(sceneName);
    co_await UnloadSceneByName(sceneName);
    if (wasLoaded) Log::Info("[GlobalSceneManager] Overlay 已卸载: {0}", sceneName);
    Notify(onComplete);
}

void GlobalSceneManager::ToggleOverlayScene(const std::string& sceneName) {
    if (IsSceneLoaded(sceneName)) return UnloadOverlayScene(sceneName);
    LoadOverlayScene(sceneName);
}

void GlobalSceneManager::UnloadAllOverlays(Callback onComplete) {
    StartRoutine(UnloadOverlays(std::move(onComplete)));
}

Routine GlobalSceneManager::UnloadOverlays(Callback onComplete) {
    // A copy, because the recorded set may change while the loop waits for each unload.
    const std::set<std::string> overlays = loadedOverlays;
    for (const std::string& sceneName : overlays) co_await UnloadSceneByName(sceneName);
    Notify(onComplete);
}

void GlobalSceneManager::LoadSettings(Callback onLoaded) {
    LoadOverlayScene(settingsSceneName, std::move(onLoaded));
}

void GlobalSceneManager::UnloadSettings(Callback onComplete) {
    UnloadOverlayScene(settingsSceneName, std::move(onComplete));
}

void GlobalSceneManager::ToggleSettings() {
    ToggleOverlayScene(settingsSceneName);
}

void GlobalSceneManager::LoadDialogueOverlay(Callback onLoaded) {
    LoadOverlayScene(dialogueSceneName, std::move(onLoaded));
}

void GlobalSceneManager::UnloadDialogueOverlay(Callback onComplete) {
    UnloadOverlayScene(dialogueSceneName, std::move(onComplete));
}

void GlobalSceneManager::LoadPersistentUI() {
    if (IsPersistentUILoaded()) return;
    const auto report = [this] { Log::Info("[GlobalSceneManager] 常驻 UI 已加载: {0}", mainUISceneName); };
    // Skips LoadOverlay, so a failed load runs no callback and the success message is not logged.
    StartRoutine(LoadAdditive(mainUISceneName, false, report));
}

void GlobalSceneManager::UnloadPersistentUI() {
    if (!IsPersistentUILoaded()) return;
    const auto report = [this] { Log::Info("[GlobalSceneManager] 常驻 UI 已卸载: {0}", mainUISceneName); };
    StartRoutine(UnloadAdditive(mainUISceneName, report));
}

bool GlobalSceneManager::ShouldShowUpdateNotice(std::string_view targetSceneName) const {
    // A blank target is turned away first, so it cannot match an entry name that has been left
    // blank.
    if (updateNoticeShownThisRun || IsBlank(targetSceneName)) return false;
    // With the default names, SampleScene and MainMenuScene qualify and SearchGameScene does not.
    return targetSceneName == baseEntrySceneName || targetSceneName == dlcEntrySceneName;
}

Routine GlobalSceneManager::TryLoadUpdateNoticeForEntry(std::string targetSceneName) {
    if (!ShouldShowUpdateNotice(targetSceneName)) co_return;
    if (IsBlank(updateNoticeSceneName))
        co_return Log::Warning("[GlobalSceneManager] 更新公告场景名称为空，跳过自动显示。");
    co_await OpenUpdateNotice("[GlobalSceneManager] 更新公告已自动显示: {0}");
    // OpenUpdateNotice returns silently on failure, so the caller has to look for itself.
    if (!IsUpdateNoticeLoaded()) Log::Warning("[GlobalSceneManager] 更新公告加载失败: {0}", updateNoticeSceneName);
}

void GlobalSceneManager::LoadUpdateNotice(Callback onLoaded) {
    StartRoutine(LoadUpdateNoticeManually(std::move(onLoaded)));
}

Routine GlobalSceneManager::LoadUpdateNoticeManually(Callback onLoaded) {
    if (IsBlank(updateNoticeSceneName)) {
        Log::Error("[GlobalSceneManager] 更新公告场景名称为空。");
    } else {
        co_await OpenUpdateNotice("[GlobalSceneManager] 更新公告已手动加载: {0}");
    }
    Notify(onLoaded);
}

Routine GlobalSceneManager::OpenUpdateNotice(std::string logPattern) {
    // Taken before the wait. A request that arrives while the notice is loading or already open
    // still succeeds, but does not log a second opening.
    const bool isNew = !IsUpdateNoticeLoaded() && !IsBusy(updateNoticeSceneName);
    co_await LoadAdditive(updateNoticeSceneName, false);
    if (!IsUpdateNoticeLoaded()) co_return;
    // Set only after the scene is found, so a failed load does not use up the run's one automatic
    // showing.
    updateNoticeShownThisRun = true;
    if (isNew) Log::Info(logPattern, updateNoticeSceneName);
}

void GlobalSceneManager::UnloadUpdateNotice(Callback onComplete) {
    UnloadOverlayScene(updateNoticeSceneName, std::move(onComplete));
}

}  // namespace afterhours
