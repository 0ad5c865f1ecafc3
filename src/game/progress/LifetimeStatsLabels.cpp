/*
 * Writes the lifetime totals into a set of text labels, each with its own Chinese wording.
 * Describe ties the labels to their field names, and Show fills all ten from the record it is
 * given.
 */
#include "game/progress/LifetimeStatsLabels.h"

#include "engine/core/Fields.h"
#include "engine/ui/IfPresent.h"
#include "game/progress/LifetimeGameStatsData.h"

namespace afterhours {

void LifetimeStatsLabels::Describe(Fields& fields) {
    fields("completedGameCountText", completedGameCountText)("failedEndingCountText", failedEndingCountText);
    fields("fakeEndingCountText", fakeEndingCountText)("trueEndingCountText", trueEndingCountText);
    fields("totalMoneyText", totalMoneyText)("totalHungerText", totalHungerText)("totalThirstText", totalThirstText);
    fields("totalItemsText", totalItemsText)("totalCaughtStudentsText", totalCaughtStudentsText);
    fields("totalKnockEventsText", totalKnockEventsText);
}

// Shows the totals as they are at the time of the call and keeps no link to them, so it has to be
// called again after a commit or a reload.
void LifetimeStatsLabels::Show(const LifetimeGameStatsData& totals) {
    SetText(completedGameCountText, Format("完成游戏：{0} 次", totals.completedGameCount));
    SetText(failedEndingCountText, Format("失败结局：{0} 次", totals.failedEndingCount));
    SetText(fakeEndingCountText, Format("假结局：{0} 次", totals.fakeEndingCount));
    SetText(trueEndingCountText, Format("真结局：{0} 次", totals.trueEndingCount));
    // The three float totals show at most two decimals and drop trailing zeros: 12.50 reads 12.5,
    // and 3 reads 3.
    SetText(totalMoneyText, Format("累计获得金钱：{0:0.##}", totals.totalMoneyObtained));
    SetText(totalHungerText, Format("累计恢复饱食度：{0:0.##}", totals.totalHungerRecovered));
    SetText(totalThirstText, Format("累计恢复口渴度：{0:0.##}", totals.totalThirstRecovered));
    SetText(totalItemsText, Format("累计搜索到物品：{0} 个", totals.totalItemsObtained));
    SetText(totalCaughtStudentsText, Format("被教官抓走：{0} 人", totals.totalInstructorCaughtStudents));
    SetText(totalKnockEventsText, Format("经历敲门事件：{0} 次", totals.totalKnockEvents));
}

}  // namespace afterhours
