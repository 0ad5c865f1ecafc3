/*
 * Shows who played, the mode and the reason for the ending above the paged statistics. The first
 * frame sets up the pages and fills them; later enablings only fill them again.
 */
#include "game/run/GameEndStatsPanelController.h"

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/IfPresent.h"
#include "game/progress/GameStatsTracker.h"
#include "game/shell/Nickname.h"

namespace afterhours {

void GameEndStatsPanelController::Describe(Fields& fields) {
    DescribePages(fields);
    fields("nicknameText", nicknameText)("roommateText", roommateText)("modeText", modeText);
    fields("endingReasonText", endingReasonText);
}

void GameEndStatsPanelController::OnFirstFrame() {
    SetUpPages(*this);
    RefreshAll();
    shownBefore = true;
}

void GameEndStatsPanelController::OnEnabled() {
    // The panel is enabled before its first frame too, when SetUpPages hasn't run yet. The flag
    // leaves that first filling to OnFirstFrame.
    if (shownBefore) RefreshAll();
}

void GameEndStatsPanelController::RefreshAll() {
    RefreshBaseInfo();
    RefreshSlots(*this);
    RefreshCurrentPage();
}

void GameEndStatsPanelController::RefreshBaseInfo() {
    // Clears the labels first, so that a missing tracker or a blank reason leaves them empty
    // instead of showing an earlier run's text.
    for (Label* label : {nicknameText, roommateText, modeText, endingReasonText}) SetText(label, "");
    if (!GameStatsTracker::Instance) return;
    const GameEndStatsData& run = GameStatsTracker::Instance->Data();
    const std::string mode = GameModeSettings::GetDisplayName(run.gameMode);
    SetText(nicknameText, "玩家昵称：" + TidyNickname(run.playerNickname));
    SetText(roommateText, "舍友：" + (run.chosenRoommate.empty() ? "无" : run.chosenRoommate));
    // A mode without a display name reads as unknown, so the line never ends at its colon.
    SetText(modeText, "游戏模式：" + (mode.empty() ? "未知模式" : mode));
    if (!IsBlank(run.endingReason)) SetText(endingReasonText, run.endingReason);
}

}  // namespace afterhours
