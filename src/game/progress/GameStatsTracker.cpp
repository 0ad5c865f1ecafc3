/*
 * Keeps the record of the run being played and folds it into the lifetime totals once it has an
 * ending. BeginNewSession or ImportSaveData sets up `data`, reports raise its counters, and
 * SetEndingType must come before CommitCurrentSession, which refuses a run without an ending. The
 * session ID holds this together: it travels in the saves and marks a run as already counted. The
 * totals have a file of their own, read on creation and written at each commit.
 */
#include "game/progress/GameStatsTracker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ranges.h"
#include "game/progress/CappedSum.h"
#include "game/progress/NewSaveSystem.h"
#include "game/progress/RecordStore.h"
#include "game/progress/SaveParticipants.h"
#include "game/shell/Nickname.h"

// The counting. StatAchievements.cpp turns it into achievements, and StatTexts.cpp into words.
namespace afterhours {
namespace {

std::string NewSessionId() {
    return Replace(NewGuid(), "-", "");
}

// Without a save system the set is empty, so a list of counted runs that is too long is then cut
// to its newest, whatever the slots hold.
std::set<std::string> RunsWithASave() {
    return NewSaveSystem::Instance ? NewSaveSystem::Instance->RunsWithASave() : std::set<std::string>{};
}

}  // namespace

void GameStatsTracker::Describe(Fields& fields) {
    fields("lifetimeStatsSaveFileName", lifetimeStatsSaveFileName);
}

// An instance that cannot claim the singleton stops here, before it would outlive its scene or
// read the totals.
void GameStatsTracker::OnCreated() {
    if (!ClaimInstance()) return;
    Owner().Root().SurviveSceneLoads();
    LoadLifetimeStats();
}

// Lifts suppression as well, so a run that ended with reporting off does not silence the next. The
// session ID becomes blank until BeginNewSession or EnsureSessionId makes one.
void GameStatsTracker::ClearSession() {
    suppressReporting = false;
    data = {};
    Log::Info("[GameStats] 已清空本局统计");
}

void GameStatsTracker::BeginNewSession(std::string_view nickname, std::string_view roommate, GameMode mode,
                                       GameDifficulty difficulty) {
    // Has to come first: it resets the whole record, and would wipe the ID and the details set
    // below.
    ClearSession();
    data.sessionId = NewSessionId();
    SetMeta(nickname, roommate, mode, difficulty);
    Log::Info("[GameStats] 新会话开始：Session={0}，昵称={1}，室友={2}，模式={3}，难度={4}", data.sessionId,
              data.playerNickname, roommate, mode, difficulty);
}

// Updates the details of a run under way; unlike BeginNewSession, it keeps the counters and any
// session ID there is.
void GameStatsTracker::SyncSessionMeta(std::string_view nickname, std::string_view roommate, GameMode mode,
                                       GameDifficulty difficulty) {
    EnsureSessionId();
    SetMeta(nickname, roommate, mode, difficulty);
    EvaluateAllAchievementConditions();
}

void GameStatsTracker::SetMeta(std::string_view nickname, std::string_view roommate, GameMode mode,
                               GameDifficulty difficulty) {
    data.playerNickname = TidyNickname(nickname);
    data.chosenRoommate = roommate;
    data.gameMode = mode;
    data.gameDifficulty = difficulty;
}

// An existing ID must stay, because HasCommitted knows a run by nothing else: with a new one, a
// finished run could be added to the totals again.
void GameStatsTracker::EnsureSessionId() {
    if (!IsBlank(data.sessionId)) return;
    data.sessionId = NewSessionId();
    Log::Warning("[GameStats] 当前存档没有 sessionId，已创建：{0}", data.sessionId);
}

GameEndStatsData GameStatsTracker::ExportSaveData() {
    // Done before the copy, so that the save and the run in play carry the same ID.
    EnsureSessionId();
    return data;
}

// The steps depend on their order: the assignment replaces the whole record, ID included, so
// tidying and the check for a blank ID can only follow it, and achievements are judged last, on
// the repaired record.
void GameStatsTracker::ImportSaveData(const GameEndStatsData& saved) {
    data = saved;
    data.TidyEnteredStudents();
    EnsureSessionId();
    EvaluateAllAchievementConditions();
}

void GameStatsTracker::SetEndingType(GameSessionEndingType endingType, std::string_view reason) {
    data.endingType = endingType;
    data.endingReason = reason;
    EvaluateEndingAchievements();
}

void GameStatsTracker::CaptureStudentsRemainingAtEnd(int remainingStudents) {
    data.studentsRemainingAtEnd = std::max(0, remainingStudents);
}

// `counter` refers to a field of `data`, so the thresholds checked afterwards already see the new
// value.
void GameStatsTracker::Count(int& counter, int amount) {
    if (suppressReporting || amount <= 0) return;
    counter = CappedSum(counter, amount);
    EvaluateStatThresholdAchievements();
}

void GameStatsTracker::Count(float& counter, float amount) {
    if (suppressReporting || amount <= 0) return;
    counter += amount;
    EvaluateStatThresholdAchievements();
}

void GameStatsTracker::ReportStudentEnteredRoom(const ISavedObject* student) {
    if (suppressReporting || !student) return;
    std::vector<std::string>& entered = data.enteredStudentKeys;
    // An object without a GUID is known by its saved name instead, so two such objects with the
    // same name count as one student.
    const std::string key = student->ItemGuid().empty() ? student->SavedObjectName() : student->ItemGuid();
    if (Includes(entered, key)) return;
    AddWithin(entered, key, Reach::Students.count);
    // Until those named outnumber it, the count of an older save may already include them.
    int& count = data.uniqueStudentsEnteredRoomCount;
    // With a count of 5 and no names from an older save, the first five students named leave it at
    // 5 and the sixth makes it 6.
    count = std::max(count, static_cast<int>(entered.size()));
}

// True means that the totals in memory have taken the run in; a failed write to the file is logged
// and does not change the result.
bool GameStatsTracker::CommitCurrentSession() {
    if (data.endingType == GameSessionEndingType::None) {
        Log::Warning("[GameStats] 尚未设置结局类型，本局不会写入累计统计。");
        return false;
    }
    EnsureSessionId();
    if (lifetimeData.HasCommitted(data)) {
        Log::Warning("[GameStats] Session {0} 已结算，忽略重复调用。", data.sessionId);
        return false;
    }
    lifetimeData.Add(data, RunsWithASave);
    SaveLifetimeStats();
    Log::Info("<color=green>[GameStats]</color> 本局累计统计已结算。Session={0}，结局={1}，累计完成={2}",
              data.sessionId, data.endingType, lifetimeData.completedGameCount);
    return true;
}

std::string GameStatsTracker::LifetimeStatsSavePath() const {
    return RecordStore{lifetimeStatsSaveFileName}.FilePath();
}

void GameStatsTracker::LoadLifetimeStats() {
    std::string error;
    const auto stored = RecordStore{lifetimeStatsSaveFileName}.Load<LifetimeGameStatsData>(error);
    lifetimeData = stored.value_or(LifetimeGameStatsData{});
    // Describe reads the list of counted runs without a limit on their number, so it is cut to
    // size here, after loading.
    lifetimeData.HoldCountedRuns(RunsWithASave);
    if (!error.empty()) Log::Error("[GameStats] 读取累计统计失败：{0}", error);
}

void GameStatsTracker::SaveLifetimeStats() const {
    const FileResult written = RecordStore{lifetimeStatsSaveFileName}.Save(lifetimeData);
    if (!written) Log::Error("[GameStats] 保存累计统计失败：{0}", written.error);
}

}  // namespace afterhours
