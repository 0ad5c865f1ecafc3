/*
 * Keeps the list of unlocked achievement ids and carries a new unlock on to the save, the
 * notification, the cards, Steam and the gallery button. Definitions are the registered templates,
 * each known by its trimmed id. The normal path is UnlockAchievement, which tests the conditions
 * and then records the id through Remember; the debug unlock goes to Remember directly. The saved
 * list is loaded at creation, before the cards ask about it. It is written after changes and again
 * when the application pauses or loses focus or the manager is destroyed.
 */
#include "game/novel/achievements/AchievementManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Ranges.h"
#include "engine/core/Strings.h"
#include "game/novel/achievements/Achievement.h"
#include "game/novel/screens/NovelMainMenu.h"
#include "game/settings/Reach.h"

namespace afterhours {
namespace {

void UpdateGalleryButton() {
    if (auto* menu = UIManager::Find<NovelMainMenu>()) menu->UpdateGalleryButtonVisibility();
}

}  // namespace

void AchievementManager::Describe(Fields& fields) {
    notices.Describe(fields);
    fields("allAchievementPrefabs", allAchievementPrefabs, Reach::Achievements)("saveFileName", store.saveFileName);
    fields("usePreferenceStore", store.usePreferenceStore)("preferenceStoreKey", store.preferenceStoreKey);
    fields("enableSteamAchievementSync", enableSteamAchievementSync);
    fields("syncAllUnlockedAchievementsOnStart", syncAllUnlockedAchievementsOnStart);
    fields("steamStartupSyncTimeout", steamStartupSyncTimeout);
    fields.Action("ClearAllAchievements", [this] { ClearAllAchievements(); });
    fields.Action("CompletelyResetAchievementSystem", [this] { CompletelyResetAchievementSystem(); });
}

void AchievementManager::OnCreated() {
    // An instance that fails to claim the place loads nothing and checks nothing.
    if (ClaimInstance()) InitializeAchievements();
}

void AchievementManager::InitializeAchievements() {
    Log::Info("<color=cyan>[成就系统]</color> 开始初始化成就数据");
    ValidateDefinitions();
    // Has to precede the refresh, since each card asks whether its id is in the loaded list.
    LoadAchievementsFromJSON();
    RefreshAllAchievementUI();
    Log::Info("<color=green>[成就系统]</color> 初始化完成，已解锁 {0} 个成就", GetUnlockedAchievementCount());
}

void AchievementManager::OnFirstFrame() {
    if (enableSteamAchievementSync && syncAllUnlockedAchievementsOnStart) StartRoutine(SyncToSteamAtStartup());
}

void AchievementManager::OnApplicationPause(bool paused) {
    // A mobile system may end a paused application without destroying its objects first, so
    // waiting for OnDestroyed could lose progress.
    if (paused) SaveAchievementsToJSON();
}

void AchievementManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveAchievementsToJSON();
}

void AchievementManager::OnDestroyed() {
    // A surplus instance has not loaded the save, and writing its list would replace the real
    // progress.
    if (Instance == this) SaveAchievementsToJSON();
}

void AchievementManager::ValidateDefinitions() const {
    std::set<std::string> ids;
    std::set<std::string> steamNames;
    for (const Achievement* achievement : GetAllAchievements()) {
        const std::string& object = achievement->ObjectName();
        // A definition without an id is reported once for that and is not compared for duplicates.
        // These checks just warn; the definition stays registered.
        if (const std::string id = achievement->LocalId(); id.empty()) {
            Log::Warning("<color=yellow>[成就系统]</color> 成就定义缺少 AchievementCondition：{0}", object);
        } else if (!ids.insert(id).second) {
            Log::Warning("<color=yellow>[成就系统]</color> 发现重复 AchievementCondition：{0}。重复对象：{1}", id,
                         object);
        }
        // An empty Steam name is allowed and passes silently, but two achievements may not share
        // one.
        if (const std::string name = achievement->SteamAchievementApiName();
            !name.empty() && !steamNames.insert(name).second)
            Log::Warning("<color=yellow>[成就系统]</color> 发现重复 Steam API Name：{0}。重复对象：{1}", name, object);
    }
}

void AchievementManager::UnlockAchievement(Achievement* achievementPrefab) {
    if (!achievementPrefab) return Log::Warning("<color=yellow>[成就系统]</color> 成就预制体为空");
    const std::string id = achievementPrefab->LocalId();
    const std::string& name = achievementPrefab->achievementName;
    if (id.empty())
        return Log::Warning("<color=yellow>[成就系统]</color> 成就“{0}”的 AchievementCondition 为空，无法解锁", name);
    // An achievement already unlocked here is still sent to Steam, which gives an unlock that did
    // not get through earlier another chance. Its conditions are not tested again and no notice
    // appears.
    if (IsAchievementUnlocked(id)) {
        Log::Info("<color=cyan>[成就系统]</color> 成就“{0}”已经在本地解锁", name);
        return TryUnlockSteamAchievement(*achievementPrefab);
    }
    if (!achievementPrefab->ShouldUnlock())
        return Log::Info("<color=yellow>[成就系统]</color> 成就“{0}”条件不满足，无法解锁", name);
    // Comes first because the save writes this list and the refreshed cards read it.
    Remember(id);
    SaveAchievementsToJSON();
    Log::Info("<color=gold>[成就系统]</color> 解锁成就：{0}", name);
    ShowAchievementNotification(*achievementPrefab);
    RefreshAllAchievementUI();
    TryUnlockSteamAchievement(*achievementPrefab);
    UpdateGalleryButton();
}

void AchievementManager::UnlockStoryAchievement(IStoryAchievement& achievement) {
    // The cast gives null for any other kind of story achievement, and UnlockAchievement then
    // warns and does nothing.
    UnlockAchievement(dynamic_cast<Achievement*>(&achievement));
}

bool AchievementManager::UnlockAchievementById(std::string_view achievementId) {
    if (IsBlank(achievementId)) {
        Log::Warning("<color=yellow>[成就系统]</color> UnlockAchievementById 收到空 ID");
    } else if (Achievement* achievement = FindAchievementByLocalId(achievementId)) {
        UnlockAchievement(achievement);
        // Reports the state, not the change: true also if it was unlocked before, false if the
        // conditions do not hold.
        return IsAchievementUnlocked(achievementId);
    } else {
        Log::Warning("<color=yellow>[成就系统]</color> 未找到 ID 为“{0}”的成就", achievementId);
    }
    return false;
}

void AchievementManager::CheckAllAchievements() {
    for (Achievement* achievement : GetAllAchievements()) {
        const std::string id = achievement->LocalId();
        // Tested here first because UnlockAchievement would log each refusal and contact Steam
        // again for each one already unlocked.
        if (!id.empty() && !IsAchievementUnlocked(id) && achievement->ShouldUnlock()) UnlockAchievement(achievement);
    }
}

void AchievementManager::RegisterAchievement(Achievement* achievement) {
    // Registering the same template twice is ignored without a word, while a different template
    // with a known id is refused with a warning.
    if (!achievement || Includes(allAchievementPrefabs, achievement)) return;
    if (const std::string id = achievement->LocalId(); !id.empty() && FindAchievementByLocalId(id))
        return Log::Warning("<color=yellow>[成就系统]</color> 注册失败，AchievementCondition 重复：{0}", id);
    allAchievementPrefabs.emplace_back(achievement);
    achievement->UpdateUI();
    SaveAchievementsToJSON();
}

void AchievementManager::Remember(std::string_view achievementId) {
    // Blank ids and repeats are dropped here, so callers can pass any id. The id is stored
    // trimmed, which is the form the lookup compares.
    if (IsBlank(achievementId) || IsAchievementUnlocked(achievementId)) return;
    // An id that names no achievement is the first to make room.
    AddWithin(unlockedAchievements, Trim(achievementId), Reach::Achievements.count,
              [this](const std::string& id) { return !FindAchievementByLocalId(id); });
}

bool AchievementManager::IsAchievementUnlocked(std::string_view achievementId) const {
    return Includes(unlockedAchievements, Trim(achievementId));
}

Achievement* AchievementManager::FindAchievementByLocalId(std::string_view achievementId) const {
    const auto all = GetAllAchievements();
    // Both sides are trimmed. If two definitions share an id, the one registered first is found.
    const auto found = std::ranges::find(all, Trim(achievementId), &Achievement::LocalId);
    return found == all.end() ? nullptr : *found;
}

std::vector<Achievement*> AchievementManager::GetAllAchievements() const {
    std::vector<Achievement*> all(allAchievementPrefabs.begin(), allAchievementPrefabs.end());
    // Empty references are dropped, so callers can use each pointer without a check.
    std::erase(all, nullptr);
    return all;
}

float AchievementManager::GetAchievementProgress() const {
    const auto all = GetAllAchievements();
    // Counts registered achievements, not stored ids, so a saved id without a definition cannot
    // push the result above 1. With 3 of 4 unlocked it is 0.75; with none registered it is 0,
    // which avoids dividing by zero.
    const auto unlocked =
        std::ranges::count_if(all, [this](auto* each) { return IsAchievementUnlocked(each->LocalId()); });
    return all.empty() ? 0 : static_cast<float>(unlocked) / static_cast<float>(all.size());
}

std::string AchievementManager::RegistryStatus() const {
    return Format("已注册 {0} 个成就", allAchievementPrefabs.size());
}

void AchievementManager::RefreshAllAchievementUI() const {
    for (Achievement* achievement : GetAllAchievements()) achievement->UpdateUI();
}

void AchievementManager::ShowAchievementNotification(Achievement& achievement) {
    if (!notices.Parent()) return Log::Warning("<color=yellow>[成就系统]</color> 通知父物体未设置");
    // The notice is a copy of the template, so forcing it to show as unlocked leaves the
    // template's own card alone.
    Achievement* notice = Instantiate(&achievement, notices.Parent());
    notice->ForceShowUnlocked();
    notices.Enqueue(notice->Owner());
}

void AchievementManager::StopAllNotifications() {
    // Stops the routines of this component, including the Steam synchronisation at start if it is
    // still running.
    StopAllRoutines();
    notices.Clear();
}

void AchievementManager::ForgetEverything() {
    // Emptied before the save, which therefore writes an empty list in place of the data just
    // removed. The cards and the gallery button are refreshed later for the same reason.
    unlockedAchievements.clear();
    ClearJSONSaveData();
    SaveAchievementsToJSON();
    RefreshAllAchievementUI();
    StopAllNotifications();
    UpdateGalleryButton();
}

void AchievementManager::ClearAllAchievements() {
    ForgetEverything();
    Log::Info("<color=yellow>[成就系统]</color> 所有成就数据已清空");
}

void AchievementManager::CompletelyResetAchievementSystem() {
    // With the definitions gone, the refresh that follows reaches no cards, and no id can be found
    // until achievements are registered again.
    allAchievementPrefabs.clear();
    ForgetEverything();
    Log::Info("<color=red>[成就系统]</color> 成就系统已完全重置（包括注册表和 JSON 存档）");
}

void AchievementManager::DebugUnlockAllAchievements() {
    if (allAchievementPrefabs.empty())
        return Log::Warning("<color=yellow>[成就系统]</color> 没有注册任何成就预制体，无法解锁");
    // Taken beforehand so that the log can tell new unlocks from old: 3 before and 10 after are
    // reported as 7 new.
    const int before = GetUnlockedAchievementCount();
    // Goes past ShouldUnlock and the notifications. The cards, save, Steam and gallery button are
    // then brought up to date once, after the loop, instead of for each id.
    for (const Achievement* achievement : GetAllAchievements()) Remember(achievement->LocalId());
    RefreshAllAchievementUI();
    SaveAchievementsToJSON();
    SyncAllUnlockedAchievementsToSteam();
    UpdateGalleryButton();
    Log::Info("<color=gold>[成就系统]</color> 调试模式：已强制新增解锁 {0} 个成就，当前总计 {1} 个",
              GetUnlockedAchievementCount() - before, GetUnlockedAchievementCount());
}

}  // namespace afterhours
