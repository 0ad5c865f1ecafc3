/*
 * Offers the manager's requests as named actions for trying them by hand, along with a fade that
 * changes no scene and a status report. The actions go through the same public methods as the
 * game, so the same refusals and callbacks apply to them.
 */
#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {
namespace {

constexpr float TestFadeHold = 0.5f;

// Stands in as the work of UnderBlackout, so that the cover can be tried without a swap.
Routine Nothing() {
    co_return;
}

}  // namespace

void GlobalSceneManager::DescribeDebugCommands(Fields& fields) {
    fields.Action("Debug_MainMenu", [this] { LoadMainMenu(); });
    fields.Action("Debug_Search", [this] { LoadSearchGame(); });
    fields.Action("Debug_Night", [this] { LoadNightGame(); });
    fields.Action("Debug_Dialogue", [this] { LoadDialogue(); });
    fields.Action("Debug_GameEnd", [this] { LoadGameEnd(); });
    fields.Action("Debug_Settings", [this] { ToggleSettings(); });
    fields.Action("Debug_LoadUpdateNotice", [this] { LoadUpdateNotice(); });
    fields.Action("Debug_UnloadUpdateNotice", [this] { UnloadUpdateNotice(); });
    fields.Action("Debug_ResetUpdateNoticeState", [this] { Debug_ResetUpdateNoticeState(); });
    fields.Action("Debug_LoadUI", [this] { LoadPersistentUI(); });
    fields.Action("Debug_UnloadUI", [this] { UnloadPersistentUI(); });
    fields.Action("Debug_TestFade", [this] { Debug_TestFade(); });
    fields.Action("Debug_ShowStatus", [this] { Debug_ShowStatus(); });
}

void GlobalSceneManager::Debug_ResetUpdateNoticeState() {
    // Clears only the flag: a notice that is open stays open, and the next entry that qualifies
    // shows it again.
    updateNoticeShownThisRun = false;
    Log::Info("[GlobalSceneManager] 已重置本次运行的更新公告显示状态。");
}

void GlobalSceneManager::Debug_TestFade() {
    // UnderBlackout does not check for a running transition itself; a second one would share its
    // canvas and clear isTransitioning too early. The omitted fourth time keeps its default of
    // true, so the hold happens even if the last real swap failed.
    if (!isTransitioning) StartRoutine(UnderBlackout(Nothing(), {fadeInDuration, TestFadeHold, fadeOutDuration}));
}

void GlobalSceneManager::Debug_ShowStatus() const {
    Log::Info(
        "=== GlobalSceneManager 状态 ===\nBase Scene: {0}\nMainUIScene 已加载: {1}\n"
        "更新公告 已加载: {2}，已显示: {3}，加载中: {4}\nOverlay: {5}\n转场中: {6}",
        currentBaseScene, IsPersistentUILoaded(), IsUpdateNoticeLoaded(), updateNoticeShownThisRun,
        IsBusy(updateNoticeSceneName), loadedOverlays.empty() ? "无" : Join(loadedOverlays, ", "), isTransitioning);
}

}  // namespace afterhours
