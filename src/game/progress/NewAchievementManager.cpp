/*
 * Keeps the list of unlocked achievement ids and carries each new unlock through storing, display,
 * notice and Steam. Templates with usable ids are registered first, and every lookup and trigger
 * goes by that registry. TriggerAchievement is the path for an unlock: it checks the id, adds it,
 * saves, refreshes the cards and then announces it. Cards keep no truth of their own, since they
 * ask IsAchievementUnlocked through NewAchievementExternalAPI, so the id must be in the list
 * before they are refreshed.
 */
#include "game/progress/NewAchievementManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Ranges.h"
#include "engine/platform/Calendar.h"
#include "game/progress/AchievementTexts.h"
#include "game/progress/NewAchievementSaveData.h"
#include "game/settings/Reach.h"

// Unlocking and storing. AchievementSteamSync.cpp and AchievementTools.cpp hold the rest of the manager.
namespace afterhours {
namespace {

// All that is read of the store, so that damage to its other fields costs the player nothing.
struct StoredUnlocks {
    // The key has to stay the same as the one NewAchievementSaveData writes, or stored unlocks
    // would no longer be found.
    void Describe(Fields& fields) { fields("unlockedAchievementIds", ids, Reach::Achievements.Once()); }

    std::vector<int> ids;
};

// Each pass adds one value to all four lists, which keeps them parallel: index 2 means the same
// achievement in each. The items must not be null, which Register ensures by taking a reference.
NewAchievementRegistryData BuildRegistryData(const NewAchievementManager::Items& achievements) {
    NewAchievementRegistryData registry;
    for (const NewAchievementItem* achievement : achievements) {
        const AchievementTexts texts = AchievementTexts::Of(*achievement);
        registry.achievementIds.push_back(achievement->AchievementId());
        registry.achievementNames.push_back(texts.title);
        registry.achievementDescriptions.push_back(texts.description);
        registry.achievementSteamApiNames.push_back(achievement->SteamApiName());
    }
    return registry;
}

}  // namespace

void NewAchievementManager::Describe(Fields& fields) {
    fields("achievementPrefabs", achievementPrefabs, Reach::Achievements)("achievementListRoot", achievementListRoot);
    fields("clearOldChildrenBeforeGenerate", clearOldChildrenBeforeGenerate);
    notices.Describe(fields);
    fields("enableSteamAchievementSync", enableSteamAchievementSync);
    fields("syncAllUnlockedAchievementsOnStart", syncAllUnlockedAchievementsOnStart);
    fields("steamStartupSyncTimeout", steamStartupSyncTimeout)("unlockedAchievementIds", unlockedAchievementIds);
    fields("saveFileName", store.saveFileName)("usePreferenceStore", store.usePreferenceStore);
    fields("preferenceStoreKey", store.preferenceStoreKey);
}

void NewAchievementManager::OnCreated() {
    // A second manager stops here and registers and loads nothing.
    if (!ClaimInstance()) return;
    Owner().Root().SurviveSceneLoads();
    // The registry has to be built before loading, because loading writes a first store when there
    // is no file, and that store includes the registry. The cards come last, since they show what
    // was loaded.
    RefreshAchievementRegistryFromPrefabs();
    LoadAchievementsFromJSON();
    RefreshAllAchievementUI();
}

void NewAchievementManager::OnFirstFrame() {
    if (enableSteamAchievementSync && syncAllUnlockedAchievementsOnStart) StartRoutine(SyncToSteamAtStartup());
}

void NewAchievementManager::OnApplicationPause(bool paused) {
    if (paused) SaveAchievementsToJSON();
}

void NewAchievementManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveAchievementsToJSON();
}

void NewAchievementManager::OnDestroyed() {
    // Only the claimed instance writes. A duplicate has not loaded the store, and saving its list
    // on the way out would replace the player's unlocks.
    if (Instance == this) SaveAchievementsToJSON();
}

void NewAchievementManager::RefreshAchievementRegistryFromPrefabs() {
    registeredAchievementPrefabs.clear();
    if (achievementPrefabs.empty()) return Log::Warning("[新成就系统] achievementPrefabs 为空，没有注册任何成就");
    for (NewAchievementItem* prefab : achievementPrefabs) {
        if (prefab) Register(*prefab);
    }
    Log::Info("[新成就系统] 已注册 {0} 个成就", RegisteredPrefabCount());
}

// Accepts only positive ids and keeps the first template of each. Templates with the ids 3, 3 and
// 0 leave one entry, the first 3; the others are logged and ignored.
void NewAchievementManager::Register(NewAchievementItem& prefab) {
    const int id = prefab.AchievementId();
    if (id <= 0) return Log::Warning("[新成就系统] 成就 {0} 的 ID 无效：{1}", prefab.ObjectName(), id);
    if (GetAchievementPrefabById(id))
        return Log::Warning("[新成就系统] 成就 ID {0} 重复，已忽略 {1}", id, prefab.ObjectName());
    registeredAchievementPrefabs.emplace_back(&prefab);
}

NewAchievementItem* NewAchievementManager::GetAchievementPrefabById(int achievementId) const {
    const auto found =
        std::ranges::find(registeredAchievementPrefabs, achievementId, &NewAchievementItem::AchievementId);
    return found == registeredAchievementPrefabs.end() ? nullptr : found->Get();
}

// Rebuilds the list from the children of the list root, sorted by id; cards with equal ids keep
// the order in which they were found. Without a root the list ends up empty.
void NewAchievementManager::RefreshSceneAchievementInstances() {
    sceneAchievementInstances.clear();
    if (!achievementListRoot) return;
    auto widgets = achievementListRoot->GetAllInChildren<NewAchievementItem>(Inactive::Include);
    std::ranges::stable_sort(widgets, {}, &NewAchievementItem::AchievementId);
    sceneAchievementInstances.assign(widgets.begin(), widgets.end());
}

void NewAchievementManager::RefreshAllAchievementUI() {
    // Searching again each time picks up cards added since the last refresh and drops those that
    // are gone.
    RefreshSceneAchievementInstances();
    for (NewAchievementItem* widget : sceneAchievementInstances) widget->RefreshUI();
}

bool NewAchievementManager::IsAchievementUnlocked(int achievementId) const {
    return Includes(unlockedAchievementIds, achievementId);
}

bool NewAchievementManager::TriggerAchievement(const NewAchievementItem* achievementPrefab) {
    if (achievementPrefab) return TriggerAchievement(achievementPrefab->AchievementId());
    Log::Warning("[新成就系统] TriggerAchievement 失败：achievementPrefab 为 null");
    return false;
}

// Returns true just once per achievement: an unregistered id is refused with a warning, and one
// already unlocked is refused silently, without a second notice.
bool NewAchievementManager::TriggerAchievement(int achievementId) {
    NewAchievementItem* achievement = GetAchievementPrefabById(achievementId);
    if (!achievement) {
        Log::Warning("[新成就系统] 未找到 ID 为 {0} 的成就 Prefab，请检查 Manager 的 achievementPrefabs 列表",
                     achievementId);
        return false;
    }
    if (IsAchievementUnlocked(achievementId)) return false;
    // An id that names no achievement is the first to make room.
    AddWithin(unlockedAchievementIds, achievementId, Reach::Achievements.count,
              [this](int id) { return !GetAchievementPrefabById(id); });
    // Saving comes right after the id is added, so the unlock is stored before any display work.
    // The notice is a copy that refreshes itself from the manager like any other card, so it too
    // relies on the id being in the list.
    SaveAchievementsToJSON();
    RefreshAllAchievementUI();
    ShowAchievementNotification(achievement);
    TryUnlockSteamAchievement(*achievement);
    Log::Info("[新成就系统] 解锁成就：{0} (ID:{1})", achievement->AchievementName(), achievementId);
    return true;
}

// Puts a copy of the template under the notice parent and queues the copy's scene object. The copy
// is set to unlocked directly, without asking the manager. Without a parent the notice is skipped,
// but the unlock stands.
void NewAchievementManager::ShowAchievementNotification(NewAchievementItem* achievementPrefab) {
    if (!notices.Parent()) return Log::Warning("[新成就系统] notificationParent 未设置");
    NewAchievementItem* notice = Instantiate(achievementPrefab, notices.Parent());
    if (!notice) return;
    notice->ForceShowUnlocked();
    notices.Enqueue(notice->Owner());
}

void NewAchievementManager::StopAllNotifications() {
    // This stops all routines of the component, and the Steam sync begun in OnFirstFrame is one of
    // them.
    StopAllRoutines();
    notices.Clear();
}

void NewAchievementManager::LoadAchievementsFromJSON() {
    // With file storage and no file yet, the present list is written out as the first store and
    // there is nothing to read.
    if (!store.usePreferenceStore && !store.Exists()) return SaveAchievementsToJSON();
    std::string error;
    // The list is replaced only if something was read; after a failure it stays as it was.
    if (const auto stored = store.Load<StoredUnlocks>(error)) unlockedAchievementIds = stored->ids;
    if (!error.empty()) Log::Error("[新成就系统] 加载失败: {0}", error);
}

// Rewrites the whole store every time, with the registry as it is now and a fresh time, so old
// registry entries do not pile up.
void NewAchievementManager::SaveAchievementsToJSON() const {
    const FileResult written = store.Save(NewAchievementSaveData{
        .unlockedAchievementIds = unlockedAchievementIds,
        .registry = BuildRegistryData(registeredAchievementPrefabs),
        .saveTimestamp = Calendar::ToUnixSeconds(Calendar::Now()),
    });
    if (!written) Log::Error("[新成就系统] 保存失败: {0}", written.error);
}

bool NewAchievementExternalAPI::Trigger(int achievementId) {
    if (NewAchievementManager::Instance) return NewAchievementManager::Instance->TriggerAchievement(achievementId);
    Log::Warning("[新成就系统] NewAchievementManager 不存在，无法触发成就 ID:{0}", achievementId);
    return false;
}

// Without a manager everything counts as locked, and no warning is logged, since cards ask this at
// every refresh.
bool NewAchievementExternalAPI::IsUnlocked(int achievementId) {
    return NewAchievementManager::Instance && NewAchievementManager::Instance->IsAchievementUnlocked(achievementId);
}

}  // namespace afterhours
