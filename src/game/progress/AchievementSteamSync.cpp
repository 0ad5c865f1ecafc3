/*
 * Copies local unlocks to Steam in two ways. A single new unlock is checked against Steam and
 * stored at once, while the startup routine waits for Steam and then submits the whole local list,
 * storing it with one call. Both do nothing when syncing is switched off, and the methods are
 * const, so a failure on Steam's side leaves the local unlocks alone.
 */
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Steam.h"
#include "game/progress/NewAchievementManager.h"

// How NewAchievementManager mirrors unlocks to Steam.
namespace afterhours {
namespace {

constexpr std::string_view PublishAdvice = "API Name 已在 Steamworks 后台创建并 Publish。";

// Sends unlocks again, and keeps count of how that went.
struct Resubmission {
    // Each id ends in exactly one of the four counters. The order of the tests matters: the prefab
    // must exist before its name is read, and the name must be filled in before Steam is asked.
    void Submit(int id, const NewAchievementItem* achievement) {
        if (!achievement) {
            ++missingDefinitions;
            Log::Warning("[新成就系统] 本地已解锁成就找不到对应 Prefab：ID={0}", id);
        } else if (IsBlank(achievement->SteamApiName())) {
            ++missingNames;
            Log::Warning("[新成就系统] 成就未填写 SteamApiName：{0} / ID={1}", achievement->AchievementName(), id);
        } else if (Steam::UserStats().SetAchievement(achievement->SteamApiName())) {
            ++submitted;
            Log::Info("[新成就系统] 重新提交 Steam 成就：{0} / {1}", achievement->AchievementName(),
                      achievement->SteamApiName());
        } else {
            ++failed;
            Log::Warning("[新成就系统] Steam SetAchievement 失败：{0}。请确认 {1}", achievement->SteamApiName(),
                         PublishAdvice);
        }
    }

    // SetAchievement changes only the local Steam state, and StoreStats sends it. One call covers
    // the whole batch, and none is made if nothing was submitted.
    void Finish() const {
        if (submitted == 0) return Log::Info("[新成就系统] 没有成功提交到 Steam 的本地成就");
        if (!Steam::UserStats().StoreStats()) {
            return Log::Warning("[新成就系统] Steam StoreStats 失败，本次已执行 SetAchievement {0} 次", submitted);
        }
        Log::Info("[新成就系统] 启动 Steam 成就重同步完成：提交 {0}，提交失败 {1}，缺少定义 {2}，缺少 API Name {3}",
                  submitted, failed, missingDefinitions, missingNames);
    }

    int submitted = 0;
    int failed = 0;
    int missingDefinitions = 0;
    int missingNames = 0;
};

void Push(SteamUserStats& steam, const std::string& title, const std::string& name) {
    // An empty result means the query itself failed, which differs from an achievement that is
    // still locked.
    const std::optional<bool> achieved = steam.GetAchievement(name);
    if (!achieved)
        return Log::Warning("[新成就系统] Steam GetAchievement 失败：{0}。请确认该 {1}", name, PublishAdvice);
    if (*achieved) return Log::Info("[新成就系统] Steam 成就已解锁，无需重复提交：{0}", name);
    if (!steam.SetAchievement(name)) return Log::Warning("[新成就系统] Steam SetAchievement 失败：{0}", name);
    if (!steam.StoreStats()) return Log::Warning("[新成就系统] Steam StoreStats 失败：{0} / {1}", title, name);
    Log::Info("[新成就系统] 已同步 Steam 成就：{0} / {1}", title, name);
}

}  // namespace

bool NewAchievementManager::IsSteamReady() {
    return Steam::IsInitialized();
}

void NewAchievementManager::TryUnlockSteamAchievement(const NewAchievementItem& achievement) const {
    if (!enableSteamAchievementSync) return;
    if (!IsSteamReady())
        return Log::Warning("[新成就系统] Steam 未初始化，暂未同步成就：{0}", achievement.AchievementName());
    if (IsBlank(achievement.SteamApiName())) {
        return Log::Warning("[新成就系统] 成就 {0} 未填写 SteamApiName", achievement.ObjectName());
    }
    Push(Steam::UserStats(), achievement.AchievementName(), achievement.SteamApiName());
}

void NewAchievementManager::SyncAllUnlockedAchievementsToSteam() const {
    if (!enableSteamAchievementSync) return;
    if (!IsSteamReady()) return Log::Warning("[新成就系统] Steam 未初始化，跳过同步全部成就");
    Resubmission resubmission;
    std::set<int> seen;
    for (const int id : unlockedAchievementIds) {
        // An id may be listed twice: 3, 5, 3 submits 3 and 5 once each, which also keeps the
        // counts right.
        if (seen.insert(id).second) resubmission.Submit(id, GetAchievementPrefabById(id));
    }
    resubmission.Finish();
}

Routine NewAchievementManager::SyncToSteamAtStartup() {
    // Waits a frame at a time in real time, so slowed or paused game time does not stretch the
    // limit. A limit of zero means no waiting at all.
    for (float waited = 0; !IsSteamReady() && waited < steamStartupSyncTimeout; waited += Time::Delta(Clock::Real)) {
        co_await NextFrame();
    }
    // The loop ends on readiness or on timeout, so this tells which it was.
    if (!IsSteamReady()) {
        Log::Warning("[新成就系统] 等待 Steam 初始化超时（{0:F1} 秒），本次启动未同步成就", steamStartupSyncTimeout);
        co_return;
    }
    co_await NextFrame();
    Log::Info("[新成就系统] Steam 已初始化，开始重新提交全部本地已解锁成就");
    SyncAllUnlockedAchievementsToSteam();
}

}  // namespace afterhours
