/*
 * One base-scene switch runs at a time, while overlay, HUD and notice requests run as routines of
 * their own beside it. The transition routines cover the view, await a swap and then read
 * lastSwapOk, since a Routine hands no result back. They share isTransitioning, which marks the
 * whole span from cover to uncover. Names are the keys throughout: scenes are looked up, recorded
 * and compared by name.
 */
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"

namespace afterhours {

class Canvas;
class CanvasGroup;

// Decides which scenes are loaded: one base scene, the HUD beside it, and any overlays. A base scene is only ever
// changed behind a cover. Base-scene requests call back only on success; overlay requests call back on every path.
class GlobalSceneManager final : public Component, public Singleton<GlobalSceneManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    const std::string& MainMenuSceneName() const { return mainMenuSceneName; }
    const std::string& SearchGameSceneName() const { return searchGameSceneName; }
    const std::string& NightGameSceneName() const { return nightGameSceneName; }
    const std::string& DialogueSceneName() const { return dialogueSceneName; }
    const std::string& MainUISceneName() const { return mainUISceneName; }
    const std::string& SettingsSceneName() const { return settingsSceneName; }
    const std::string& SnackShopSceneName() const { return snackShopSceneName; }
    const std::string& GameEndSceneName() const { return gameEndSceneName; }
    const std::string& LoadingSceneName() const { return loadingSceneName; }
    const std::string& UpdateNoticeSceneName() const { return updateNoticeSceneName; }

    // Empty once that scene has been unloaded, by whomever.
    const std::string& CurrentBaseScene() const { return currentBaseScene; }
    bool IsTransitioning() const { return isTransitioning; }
    // False once the menu has been unloaded, because the recorded name is then empty.
    bool IsMainMenu() const { return currentBaseScene == mainMenuSceneName; }
    // Asks Scenes rather than this class's own records, so a scene counts however it came to be
    // loaded.
    static bool IsSceneLoaded(std::string_view sceneName) { return Scenes::Find(sceneName) != nullptr; }
    bool IsPersistentUILoaded() const { return IsSceneLoaded(mainUISceneName); }
    bool IsSettingsLoaded() const { return IsSceneLoaded(settingsSceneName); }
    bool IsDialogueOverlayLoaded() const { return IsSceneLoaded(dialogueSceneName); }
    bool IsUpdateNoticeLoaded() const { return IsSceneLoaded(updateNoticeSceneName); }

    // Refused while a transition runs.
    void LoadBaseScene(std::string sceneName, Callback onLoaded = {}, bool useLoadingScreen = false,
                       bool unloadAllOthers = false);
    void LoadMainMenu(Callback onLoaded = {});
    // This request and the next two ask for the loading screen unless told otherwise, whereas
    // LoadBaseScene does not.
    void LoadSearchGame(Callback onLoaded = {}, bool useLoadingScreen = true);
    void LoadNightGame(Callback onLoaded = {}, bool useLoadingScreen = true);
    void LoadDialogue(Callback onLoaded = {}, bool useLoadingScreen = true);
    void LoadGameEnd(Callback onLoaded = {});

    // Uncovered; the caller runs these to their end.
    Routine LoadSingle(std::string sceneName, Callback onLoaded = {});
    // Calls back only if the scene is present afterwards, unlike LoadOverlayScene, which calls
    // back after a failure too.
    Routine LoadAdditive(std::string sceneName, bool setActiveScene, Callback onLoaded = {});
    Routine UnloadAdditive(std::string sceneName, Callback onComplete = {});

    // Returns before the load has finished. The callback also runs after a failure, so a caller
    // that needs the scene must check IsSceneLoaded in it.
    void LoadOverlayScene(std::string sceneName, Callback onComplete = {});
    void UnloadOverlayScene(std::string sceneName, Callback onComplete = {});
    // Decides by what is loaded at the moment of the call.
    void ToggleOverlayScene(const std::string& sceneName);
    // Leaves the HUD alone, since RecordOverlay keeps it out of the set that this works through.
    void UnloadAllOverlays(Callback onComplete = {});
    void LoadSettings(Callback onLoaded = {});
    void UnloadSettings(Callback onComplete = {});
    void ToggleSettings();
    void LoadDialogueOverlay(Callback onLoaded = {});
    void UnloadDialogueOverlay(Callback onComplete = {});
    void LoadPersistentUI();
    void UnloadPersistentUI();

    // The notice opens by itself once, on the first entry into either game.
    bool ShouldShowUpdateNotice(std::string_view targetSceneName) const;
    // A successful manual opening also counts as the one showing of this run, so the automatic one
    // no longer follows.
    void LoadUpdateNotice(Callback onLoaded = {});
    void UnloadUpdateNotice(Callback onComplete = {});

    // After every successful switch, just before that request's own callback.
    Event<const std::string&> OnBaseSceneLoaded;

private:
    // Held by value in the transition routines, because the caller's arguments may be gone by the
    // time the swap ends.
    struct Switch {
        std::string sceneName;
        Callback onLoaded;
        bool unloadAllOthers = false;
    };

    // In seconds. A hold of zero or less skips the wait.
    struct BlackoutTimes {
        float fadeIn;
        float hold;
        float fadeOut;
        // False lets a failed swap fade out at once instead of holding on an unchanged view.
        bool holdsAfterFailure = true;
    };

    void OnSceneLoaded(Scene& scene, LoadMode mode);
    void OnSceneUnloaded(const std::string& sceneName);
    bool IsBusy(const std::string& sceneName) const;
    // Gives no result: callers look the scene up by name afterwards to learn whether it loaded.
    Routine LoadSceneByAddress(std::string sceneName, LoadMode mode);
    Routine UnloadSceneByName(std::string sceneName);
    // The transitions read lastSwapOk directly after awaiting this, so the outcome must be in that
    // flag by then. The same holds for ReplaceEveryScene.
    Routine SwapBaseScene(std::string sceneName, bool unloadAllOthers);
    Routine UnloadReplacedScenes(std::string target, bool unloadAllOthers);
    Routine ReplaceEveryScene(std::string sceneName);

    Routine LoadOverlay(std::string sceneName, Callback onComplete);
    Routine UnloadOverlay(std::string sceneName, Callback onComplete);
    Routine UnloadOverlays(Callback onComplete);
    void RecordOverlay(const std::string& sceneName);
    Routine TryLoadUpdateNoticeForEntry(std::string targetSceneName);
    Routine LoadUpdateNoticeManually(Callback onLoaded);
    // The pattern's {0} takes the name of the notice scene.
    Routine OpenUpdateNotice(std::string logPattern);

    void PrepareTransitionCanvas();
    void ShowTransitionCanvas();
    void HideTransitionCanvas();
    // Awaits the work only when the cover is fully opaque, and clears isTransitioning at the end.
    Routine UnderBlackout(Routine work, BlackoutTimes times);
    Routine TransitionWithBlackout(Switch request);
    Routine TransitionWithLoadingScene(Switch request);
    Routine TransitionToExclusiveSceneWithBlackout(Switch request);
    void Announce(const Switch& request);
    void AnnounceSwap(const Switch& request);

    void DescribeDebugCommands(Fields& fields);
    void Debug_ResetUpdateNoticeState();
    void Debug_TestFade();
    void Debug_ShowStatus() const;

    std::string mainMenuSceneName = "MainMenuScene";
    std::string searchGameSceneName = "SearchGameScene";
    std::string nightGameSceneName = "NightGameScene";
    std::string dialogueSceneName = "DialogueScene";
    std::string mainUISceneName = "MainUIScene";
    std::string settingsSceneName = "SettingsScene";
    std::string snackShopSceneName = "SnackShopScene";
    std::string gameEndSceneName = "GameEndScene";
    std::string loadingSceneName = "LoadingScene";
    // ShouldShowUpdateNotice compares its target with this name and the next; entering either
    // scene may open the notice.
    std::string baseEntrySceneName = "SampleScene";
    std::string dlcEntrySceneName = "MainMenuScene";
    std::string updateNoticeSceneName = "UpdateNoticeScene";

    // If either of these two is missing, PrepareTransitionCanvas builds both.
    Ref<Canvas> transitionCanvas;
    Ref<CanvasGroup> transitionCanvasGroup;
    // With the defaults a plain blackout adds 0.35 + 0.1 + 0.35 = 0.8 seconds to the swap itself.
    float fadeInDuration = 0.35f;
    float fadeOutDuration = 0.35f;
    Color transitionColor = Color::Black;
    float postLoadDelay = 0.1f;
    // Waited in full after the swap, not set against the time it took: a swap of 3 seconds with
    // the default of 1 keeps the loading screen up for at least 4.
    float minLoadingTime = 1;
    // False gives the exclusive transition the ordinary blackout times instead of the three below.
    bool useDedicatedGameEndTransition = true;
    float gameEndFadeInDuration = 0.5f;
    float gameEndPostLoadDelay = 0.15f;
    float gameEndFadeOutDuration = 0.5f;

    std::string currentBaseScene;
    bool isTransitioning = false;
    // Outcome of the latest swap. It stays set until the next one, so it is only meaningful right
    // after awaiting a swap.
    bool lastSwapOk = false;
    // Set once the notice has really loaded, so a failed attempt leaves the next entry free to try
    // again.
    bool updateNoticeShownThisRun = false;
    std::set<std::string> loadedOverlays;
    std::map<std::string, SceneRequest> latestRequests;
};

}  // namespace afterhours
