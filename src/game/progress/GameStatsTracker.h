/*
 * Declares the component that gameplay reports to and that saves and labels read from. Most
 * reports that count something are one-line calls to Count, which holds the test for suppression
 * and for amounts of zero or less, so a new counter needs only a field in GameEndStatsData and a
 * line here that passes it. A run is begun or imported first, then reported on, given an ending
 * and committed.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/progress/GameEndStatId.h"
#include "game/progress/GameEndStatsData.h"
#include "game/progress/LifetimeGameStatsData.h"

namespace afterhours {

class ISavedObject;

// Counts what happens in a run, turns thresholds and endings into achievements, and adds each finished run once to the
// lifetime totals.
class GameStatsTracker final : public Component, public Singleton<GameStatsTracker> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Refers to the live record, which ClearSession resets and ImportSaveData overwrites. Copy it
    // to keep the figures of one moment.
    const GameEndStatsData& Data() const { return data; }
    const LifetimeGameStatsData& LifetimeData() const { return lifetimeData; }
    std::string LifetimeStatsSavePath() const;
    bool SuppressReporting() const { return suppressReporting; }
    // Set this after BeginNewSession, not before, as that call turns reporting back on.
    // ImportSaveData leaves the flag alone, and it is not part of the exported record.
    void SetSuppressReporting(bool value) { suppressReporting = value; }
    bool CanReport() const { return !suppressReporting; }

    void BeginNewSession(std::string_view nickname, std::string_view roommate, GameMode mode,
                         GameDifficulty difficulty);
    void SyncSessionMeta(std::string_view nickname, std::string_view roommate, GameMode mode,
                         GameDifficulty difficulty);
    void ClearSession();
    // A later call replaces both the type and the reason, so leaving the reason out blanks an
    // earlier one.
    void SetEndingType(GameSessionEndingType endingType, std::string_view reason = {});
    // Negative numbers are stored as 0.
    void CaptureStudentsRemainingAtEnd(int remainingStudents);
    // False for a run that has no ending yet or is already in the totals.
    bool CommitCurrentSession();
    // Not const, because a run without a session ID is given one before it is copied.
    GameEndStatsData ExportSaveData();
    void ImportSaveData(const GameEndStatsData& saved);
    // Replaces the totals in memory with those on file, or with zeros if no record could be
    // loaded.
    void ReloadLifetimeStats() { LoadLifetimeStats(); }

    // These count nothing while reporting is suppressed, nor amounts of zero or less.
    void ReportInstructorKnockEvent() { Count(data.instructorKnockCount, 1); }
    void ReportSweeperKnockEvent() { Count(data.sweeperKnockCount, 1); }
    void ReportOtherKnockEvent() { Count(data.otherKnockCount, 1); }
    void ReportInstructorCaughtStudents(int count) { Count(data.instructorCaughtStudentCount, count); }
    void ReportFieldMissionSent() { Count(data.fieldMissionSentCount, 1); }
    void ReportFieldMissionSuccessReturn() { Count(data.fieldMissionSuccessReturnCount, 1); }
    // Does its own check for suppression instead of using Count, since a student who is already
    // listed must not raise the number. Null is ignored.
    void ReportStudentEnteredRoom(const ISavedObject* student);
    void ReportItemsObtained(int quantity) { Count(data.totalItemsObtained, quantity); }
    void ReportItemHungerRecovered(float amount) { Count(data.totalHungerRecoveredByItems, amount); }
    void ReportItemThirstRecovered(float amount) { Count(data.totalThirstRecoveredByItems, amount); }
    void ReportMoneyObtained(float yuan) { Count(data.totalMoneyObtained, yuan); }

    // These only unlock achievements, and are never suppressed.
    void ReportSearchTimeout();
    void ReportLissopEntered();
    void ReportVelmorEntered();
    void ReportDriveAwayGluvane();
    void ReportEmotionalStoryTriggered();
    void ReportSweeperBreakIn();
    void ReportPemberkIllusionResult(int caughtStudentCount);
    void ReportStudentFavorability(std::string_view studentKey, int favorability);
    void EvaluateAllAchievementConditions() const;
    static void TriggerAchievementById(int id);

    float GetNumericValue(GameEndStatId id) const;
    // A blank format stands for the statistic's own.
    std::string GetDisplayText(GameEndStatId id, std::string_view overrideFormat = {}) const;
    static std::string GetDefaultFormat(GameEndStatId id);
    static std::string GetEndingTypeDisplayName(GameSessionEndingType type);

private:
    void SetMeta(std::string_view nickname, std::string_view roommate, GameMode mode, GameDifficulty difficulty);
    void EnsureSessionId();
    // The type of the counter picks the overload, as an int field cannot bind to a float
    // reference. This one adds through CappedSum, the other with a plain +=.
    void Count(int& counter, int amount);
    void Count(float& counter, float amount);
    void LoadLifetimeStats();
    void SaveLifetimeStats() const;
    void EvaluateStatThresholdAchievements() const;
    void EvaluateEndingAchievements() const;

    // Describe exposes this as a field, so a described value can replace the default. The store is
    // built from it anew at each load and save.
    std::string lifetimeStatsSaveFileName = "LifetimeGameStats.json";

    // The run in play; the session ID inside is blank until a run is begun, synced, imported,
    // exported or committed.
    GameEndStatsData data;
    LifetimeGameStatsData lifetimeData;
    bool suppressReporting = false;
};

}  // namespace afterhours
