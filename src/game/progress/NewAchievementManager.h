/*
 * Declares the single manager of the second game's achievements, a component that loads its
 * unlocks when created and saves them on each unlock, on pause, on loss of focus and when
 * destroyed. Game code calls TriggerAchievement, or the functions of NewAchievementExternalAPI
 * when a manager may be absent. The authored templates, the registry made from them and the cards
 * found in the scene are separate lists, and the last two are rebuilt by their refresh methods.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progress/NewAchievementId.h"
#include "game/progress/NewAchievementItem.h"
#include "game/progress/NoticeQueue.h"
#include "game/progress/RecordStore.h"

namespace afterhours {

// Knows the achievements of the second game and which of them are unlocked. It stores each unlock, announces it with a
// notice, and mirrors it to Steam if that is running.
class NewAchievementManager final : public Component, public Singleton<NewAchievementManager> {
public:
    using Items = std::vector<Ref<NewAchievementItem>>;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroyed() override;

    // True only if this call unlocked it.
    bool TriggerAchievement(int achievementId);
    // The enumerator's number is the id itself, so it has to match the id set on the template.
    bool TriggerAchievement(NewAchievementId id) { return TriggerAchievement(static_cast<int>(id)); }
    // Only the id of the given item is used, so a copy works as well as the template. Null gives a
    // warning and false.
    bool TriggerAchievement(const NewAchievementItem* achievementPrefab);
    bool IsAchievementUnlocked(int achievementId) const;
    int GetUnlockedAchievementCount() const { return static_cast<int>(unlockedAchievementIds.size()); }
    std::vector<int> GetUnlockedAchievementIds() const { return unlockedAchievementIds; }

    // Searches the registered templates only; null for an id that was refused or is unknown.
    NewAchievementItem* GetAchievementPrefabById(int achievementId) const;
    const Items& RegisteredAchievementPrefabs() const { return registeredAchievementPrefabs; }
    int RegisteredPrefabCount() const { return static_cast<int>(registeredAchievementPrefabs.size()); }
    const Items& SceneAchievementInstances() const { return sceneAchievementInstances; }
    int SceneInstanceCount() const { return static_cast<int>(sceneAchievementInstances.size()); }
    void RefreshAchievementRegistryFromPrefabs();
    void RefreshSceneAchievementInstances();
    void RefreshAllAchievementUI();

    std::string SaveFilePath() const { return store.FilePath(); }
    void LoadAchievementsFromJSON();
    void SaveAchievementsToJSON() const;

    void ShowAchievementNotification(NewAchievementItem* achievementPrefab);
    void StopAllNotifications();

    static bool IsSteamReady();
    void TryUnlockSteamAchievement(const NewAchievementItem& achievement) const;
    void SyncAllUnlockedAchievementsToSteam() const;

    // For developers and authors.
    void ShowJSONContent() const;
    void ClearAllUnlockedAchievements();
    void DebugUnlockAllAchievements();
    void GenerateAchievementListFromPrefabs();
    void ConfigureSteamApiNamesForReferencedItems();
    void ExportSteamworksAchievementTextToClipboard();
    const std::string& LastSteamworksExportText() const { return lastSteamworksExportText; }

private:
    void Register(NewAchievementItem& prefab);
    Routine SyncToSteamAtStartup();

    // As authored: entries may be null, repeat an id or have none. Use
    // registeredAchievementPrefabs for lookups.
    Items achievementPrefabs;
    Ref<SceneObject> achievementListRoot;
    bool clearOldChildrenBeforeGenerate = true;
    NoticeQueue notices{*this, Clock::Scaled};
    bool enableSteamAchievementSync = true;
    // Has an effect only together with enableSteamAchievementSync; OnFirstFrame requires both.
    bool syncAllUnlockedAchievementsOnStart = true;
    float steamStartupSyncTimeout = 15;
    std::vector<int> unlockedAchievementIds;  // In the order of unlocking.
    RecordStore store{.saveFileName = "NewAchievementData.json", .preferenceStoreKey = "NewAchievementJSON"};

    // The non-null templates with a positive id, one for each id, in the order of
    // achievementPrefabs.
    Items registeredAchievementPrefabs;
    // Cards under achievementListRoot in order of id, as of the last refresh.
    Items sceneAchievementInstances;
    std::string lastSteamworksExportText;
};

// For code that cannot count on a manager.
namespace NewAchievementExternalAPI {

bool Trigger(int achievementId);
bool IsUnlocked(int achievementId);

}  // namespace NewAchievementExternalAPI

}  // namespace afterhours
