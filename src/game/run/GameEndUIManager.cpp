/*
 * Fills the end screen from one merged record of the finished run. FinishedRun joins the tracker's
 * data with what GameFlowManager still remembers, and the two text methods each ask for a fresh
 * copy. Initialize and later refreshes go through RefreshAll, so both paths show the same things.
 * Leaving goes through the flow where there is one, since it also resets the run.
 */
#include "game/run/GameEndUIManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/IfPresent.h"
#include "game/progress/GameStatsTracker.h"
#include "game/run/GameFlowManager.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {
namespace {

// Treats a blank text as missing: an empty room-mate with the fallback "无" gives "无". The test
// runs before either string is moved from.
std::string Or(std::string text, std::string fallback) {
    return IsBlank(text) ? std::move(fallback) : std::move(text);
}

// The tracker's record, with what the run flow knows in place of what it lacks.
GameEndStatsData FinishedRun() {
    const GameFlowManager* flow = GameFlowManager::Instance;
    GameEndStatsData run;
    if (GameStatsTracker::Instance) {
        run = GameStatsTracker::Instance->Data();
    } else {
        // Emptied so that a nickname the new record may start with can't win over the flow's in
        // the merge below.
        run.playerNickname.clear();
        // The flow's mode belongs to the run itself, so it comes before the current setting, which
        // serves only when there is no flow.
        run.gameMode = flow ? flow->ActiveMode() : GameModeSettings::Current();
        run.gameDifficulty = GameModeSettings::CurrentDifficulty();
    }
    // Works because FinalizeCurrentGame leaves the flow's memory alone; ReturnToMainMenu is what
    // clears it. A name in the tracker's record still comes first.
    if (flow) run.playerNickname = Or(run.playerNickname, flow->PlayerNickname());
    if (flow) run.chosenRoommate = Or(run.chosenRoommate, flow->ChosenRoommate());
    return run;
}

}  // namespace

void GameEndUIManager::Mood::Describe(Fields& fields) {
    fields("ending", ending)("root", root);
}

void GameEndUIManager::Describe(Fields& fields) {
    UIManagerBase::Describe(fields);
    DescribePages(fields);
    fields("returnToMainMenuButton", returnToMainMenuButton)("nicknameText", nicknameText);
    fields("roommateText", roommateText)("modeText", modeText)("endingTypeText", endingTypeText);
    fields("endingReasonText", endingReasonText)("moods", moods);
}

void GameEndUIManager::Initialize() {
    SetUpPages(*this);
    AddHoverCursorToButton(PrevButton());
    AddHoverCursorToButton(NextButton());
    BindButton(returnToMainMenuButton, [this] { OnReturnToMainMenuClicked(); });
    RefreshAll();
}

void GameEndUIManager::RefreshUI() {
    UIManagerBase::RefreshUI();
    RefreshAll();
}

void GameEndUIManager::RefreshAll() {
    RefreshBaseInfo();
    RefreshEndingTexts();
    RefreshSlots(*this);
    RefreshCurrentPage();
}

void GameEndUIManager::RefreshBaseInfo() {
    const GameEndStatsData run = FinishedRun();
    SetText(nicknameText, "昵称：" + TidyNickname(run.playerNickname));
    SetText(roommateText, "室友：" + Or(run.chosenRoommate, "无"));
    SetText(modeText, "模式：" + GameModeSettings::GetCombinedDisplayName(run.gameMode, run.gameDifficulty));
}

void GameEndUIManager::RefreshEndingTexts() {
    const GameEndStatsData run = FinishedRun();
    SetText(endingTypeText, "结局：" + GameStatsTracker::GetEndingTypeDisplayName(run.endingType));
    SetText(endingReasonText, "原因：" + Or(run.endingReason, "未记录"));
    // Sets each root both ways, so a mood left on by an earlier refresh goes off when the ending
    // differs. Moods that share the ending are shown together.
    for (const Mood& mood : moods) SetActive(mood.root, mood.ending == run.endingType);
}

void GameEndUIManager::OnReturnToMainMenuClicked() {
    // The flow stops the music, forgets the run and loads the menu itself, so nothing below may
    // run after it.
    if (GameFlowManager::Instance) return GameFlowManager::Instance->ReturnToMainMenu();
    GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    if (!scenes)
        return Log::Warning("[GameEndUIManager] 无法返回主菜单：GameFlowManager 与 GlobalSceneManager 都不存在");
    Log::Warning("[GameEndUIManager] GameFlowManager 不存在，直接通过 GlobalSceneManager 返回主菜单");
    // Without a flow the scene is loaded directly, and the other scenes are unloaded with it.
    // There is no run memory to reset on this path.
    scenes->LoadBaseScene(scenes->MainMenuSceneName(), {}, /*useLoadingScreen=*/false, /*unloadAllOthers=*/true);
}

}  // namespace afterhours
