/*
 * Decides which achievements a run has earned and passes their ids to NewAchievementManager. The
 * Evaluate methods test the totals and the ending gathered in data, while the Report methods react
 * to a single event at once. Both ways end in TriggerAchievementById, which does nothing without a
 * manager. Nothing here remembers what was already earned, so the same id may be sent repeatedly.
 */
#include "engine/platform/Preferences.h"
#include "game/progress/CappedSum.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewAchievementManager.h"

// Which events and totals of GameStatsTracker earn which achievement.
namespace afterhours {
namespace {

using enum NewAchievementId;

// The count outlives a run in the preferences under this key; a different key would leave the old
// count behind.
constexpr std::string_view TotalSweeperInvasionKey = "NewAchievement.TotalSweeperInvasionCount";

// The full story counts as normal at any difficulty, so one ending can earn two achievements.
bool IsNormalLike(const GameEndStatsData& run) {
    return run.gameMode == GameMode::Normal || run.gameDifficulty == GameDifficulty::Normal;
}

void TryTriggerAchievement(NewAchievementId id) {
    GameStatsTracker::TriggerAchievementById(static_cast<int>(id));
}

}  // namespace

void GameStatsTracker::TriggerAchievementById(int id) {
    if (NewAchievementManager::Instance) NewAchievementManager::Instance->TriggerAchievement(id);
}

void GameStatsTracker::EvaluateAllAchievementConditions() const {
    EvaluateStatThresholdAchievements();
    EvaluateEndingAchievements();
}

// The tests are independent, so one call can earn several. The limits are inclusive: 49 items
// obtained earn nothing, 50 do.
void GameStatsTracker::EvaluateStatThresholdAchievements() const {
    if (data.totalHungerRecoveredByItems >= 50) TryTriggerAchievement(Recover50Hunger);
    if (data.totalThirstRecoveredByItems >= 50) TryTriggerAchievement(Recover50Thirst);
    if (data.TotalKnockCount() >= 40) TryTriggerAchievement(Reach40Knocks);
    if (data.totalItemsObtained >= 50) TryTriggerAchievement(Obtain50Items);
    if (data.instructorCaughtStudentCount >= 15) TryTriggerAchievement(InstructorCatch15Students);
}

void GameStatsTracker::EvaluateEndingAchievements() const {
    // This ending has one achievement whatever the mode and difficulty, and returns before the
    // tests for those.
    if (data.endingType == GameSessionEndingType::DrellanEnding) return TryTriggerAchievement(DrellanEnding);
    // An ending that is neither fake nor true matches neither test and earns nothing.
    const auto award = [this](NewAchievementId forFake, NewAchievementId forTrue) {
        if (data.endingType == GameSessionEndingType::FakeEnding) TryTriggerAchievement(forFake);
        if (data.endingType == GameSessionEndingType::TrueEnding) TryTriggerAchievement(forTrue);
    };
    // Not an else-chain: a true ending in Normal mode at Hard difficulty earns both
    // NormalTrueEnding and HardTrueEnding.
    if (IsNormalLike(data)) award(NormalFakeEnding, NormalTrueEnding);
    if (data.gameDifficulty == GameDifficulty::Hard) award(HardFakeEnding, HardTrueEnding);
    if (data.gameDifficulty == GameDifficulty::RationalSlave) award(RationalSlaveFakeEnding, RationalSlaveTrueEnding);
}

void GameStatsTracker::ReportSearchTimeout() {
    TryTriggerAchievement(SearchTimeout);
}

void GameStatsTracker::ReportLissopEntered() {
    TryTriggerAchievement(LissopEntered);
}

void GameStatsTracker::ReportVelmorEntered() {
    TryTriggerAchievement(VelmorEntered);
}

void GameStatsTracker::ReportDriveAwayGluvane() {
    TryTriggerAchievement(DriveAwayGluvane);
}

void GameStatsTracker::ReportEmotionalStoryTriggered() {
    TryTriggerAchievement(EmotionalStory);
}

void GameStatsTracker::ReportSweeperBreakIn() {
    TryTriggerAchievement(FirstSweeperInvasion);
    const int breakIns = CappedSum(Preferences::GetInt(TotalSweeperInvasionKey), 1);
    Preferences::SetInt(TotalSweeperInvasionKey, breakIns);
    // Written out with each break-in, so the count does not depend on how the run ends.
    Preferences::Save();
    // With 9 stored, this break-in makes 10 and earns it. Testing for at least 10 sends it again
    // on later ones, so a trigger that was missed is made up for.
    if (breakIns >= 10) TryTriggerAchievement(TenSweeperInvasions);
}

void GameStatsTracker::ReportPemberkIllusionResult(int caughtStudentCount) {
    // Zero has to be the exact result; a single caught student rules it out.
    if (caughtStudentCount == 0) TryTriggerAchievement(PemberkIllusionZeroCatch);
}

// The student does not matter: whoever reaches 100 earns the same achievement.
void GameStatsTracker::ReportStudentFavorability(std::string_view /*studentKey*/, int favorability) {
    if (favorability >= 100) TryTriggerAchievement(BestPartner);
}

}  // namespace afterhours
