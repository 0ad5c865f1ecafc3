#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progress/NoticeQueue.h"
#include "game/progress/RecordStore.h"
#include "game/story/NovelServices.h"

namespace afterhours {

class Achievement;
struct AchievementSaveData;

// Knows the achievements of the visual novel and which of them are unlocked. It stores each unlock, announces it with a
// notice, and mirrors it to Steam if that is running. Ids compare trimmed.
class AchievementManager final : public Component,
                                 public Singleton<AchievementManager>,
                                 public IStoryAchievementManager {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroyed() override;

    // Only if its conditions hold.
    void UnlockAchievement(Achievement* achievementPrefab);
    void UnlockStoryAchievement(IStoryAchievement& achievement) override;
    // Tells whether it is unlocked afterwards.
    bool UnlockAchievementById(std::string_view achievementId);
    void CheckAllAchievements();
    void RegisterAchievement(Achievement* achievement);

    bool IsAchievementUnlocked(std::string_view achievementId) const;
    Achievement* FindAchievementByLocalId(std::string_view achievementId) const;
    std::vector<Achievement*> GetAllAchievements() const;
    const std::vector<std::string>& GetUnlockedAchievements() const { return unlockedAchievements; }
    int GetUnlockedAchievementCount() const { return static_cast<int>(unlockedAchievements.size()); }
    float GetAchievementProgress() const;
    std::string RegistryStatus() const;
    void RefreshAllAchievementUI() const;
    void StopAllNotifications();

    // AchievementStorage.cpp
    std::string SaveFilePath() const { return store.FilePath(); }
    void LoadAchievementsFromJSON();
    void SaveAchievementsToJSON() const;
    void ClearJSONSaveData() const;
    void ShowJSONContent() const;
    void ValidateJSONIntegrity() const;

    // AchievementSteamMirror.cpp
    static bool IsSteamReady();
    void TryUnlockSteamAchievement(const Achievement& achievement) const;
    void SyncAllUnlockedAchievementsToSteam() const;
    void ConfigureSteamApiNamesForAllAchievements() const;

    // For developers.
    void ClearAllAchievements();
    void CompletelyResetAchievementSystem();
    void DebugUnlockAllAchievements();

private:
    void InitializeAchievements();
    void ValidateDefinitions() const;
    // Nothing for a blank id or one that is there.
    void Remember(std::string_view achievementId);
    void ShowAchievementNotification(Achievement& achievement);
    void ForgetEverything();
    AchievementSaveData BuildSaveData() const;
    Routine SyncToSteamAtStartup();

    NoticeQueue notices{*this, Clock::Real};
    std::vector<Ref<Achievement>> allAchievementPrefabs;
    RecordStore store{.saveFileName = "AchievementData.json", .preferenceStoreKey = "AchievementJSON"};
    bool enableSteamAchievementSync = true;
    bool syncAllUnlockedAchievementsOnStart = true;
    float steamStartupSyncTimeout = 15;

    std::vector<std::string> unlockedAchievements;  // In the order of unlocking.
};

}  // namespace afterhours
