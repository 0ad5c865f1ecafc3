// How AchievementManager mirrors unlocks to Steam.
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Steam.h"
#include "game/novel/achievements/Achievement.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/progress/SteamApiNames.h"

namespace afterhours {
namespace {

// Gives three answers: true or false for Steam's own state, and nullopt when Steam could not tell.
// The failure is logged here, so callers need only count it or stop.
std::optional<bool> Query(const std::string& apiName) {
    const std::optional<bool> achieved = Steam::UserStats().GetAchievement(apiName);
    if (!achieved)
        Log::Warning(
            "<color=yellow>[成就系统]</color> Steam GetAchievement 失败：{0}。请确认该 API Name 已在 Steamworks "
            "后台创建并发布。",
            apiName);
    return achieved;
}

// Handles a single unlock from query to store, and gives up at the first step that fails. An
// achievement that Steam already has is not sent again.
void Push(const std::string& title, const std::string& apiName) {
    const std::optional<bool> achieved = Query(apiName);
    if (!achieved) return;
    if (*achieved) return Log::Info("<color=cyan>[成就系统]</color> Steam 成就已经解锁，无需重复提交：{0}", apiName);
    if (!Steam::UserStats().SetAchievement(apiName))
        return Log::Warning("<color=yellow>[成就系统]</color> Steam SetAchievement 失败：{0}", apiName);
    // SetAchievement changes only the Steam client's copy in memory. StoreStats is what sends it
    // to the server, so it has to come after.
    if (!Steam::UserStats().StoreStats())
        return Log::Warning("<color=yellow>[成就系统]</color> Steam StoreStats 失败：{0}", apiName);
    Log::Info("<color=green>[成就系统]</color> 已同步 Steam 成就：{0} / {1}", title, apiName);
}

// Sends the unlocks that Steam lacks, and keeps count of how that went.
class Resync {
public:
    // Raises exactly one of the six counters for each id, here or in Submit, so together they add
    // up to the number of ids offered.
    void Offer(const std::string& id, const Achievement* achievement) {
        // The save may hold an id whose achievement is no longer registered. It is counted and
        // reported, and the unlock itself stays in the local list.
        if (!achievement) {
            ++missingDefinitions;
            Log::Warning("<color=yellow>[成就系统]</color> 本地已解锁成就找不到对应定义：{0}", id);
        } else if (achievement->SteamAchievementApiName().empty()) {
            ++missingNames;
            Log::Warning("<color=yellow>[成就系统]</color> 成就未填写 Steam API Name：{0} / {1}",
                         achievement->achievementName, id);
        } else {
            Submit(achievement->achievementName, achievement->SteamAchievementApiName());
        }
    }

    // Call once, after the last Offer. One StoreStats covers the whole batch, and it is left out
    // when nothing new was set.
    void Finish() const {
        const std::string counts = Format(
            "Steam 已解锁 {0}，GetAchievement 失败 {1}，SetAchievement 失败 {2}，缺少定义 {3}，缺少 API Name {4}",
            known, failedQueries, refused, missingDefinitions, missingNames);
        if (submitted == 0)
            return Log::Info("<color=cyan>[成就系统]</color> 没有新的本地成就需要提交到 Steam。{0}", counts);
        if (!Steam::UserStats().StoreStats())
            return Log::Warning(
                "<color=yellow>[成就系统]</color> Steam StoreStats 失败，本次已执行 SetAchievement {0} 次", submitted);
        Log::Info("<color=green>[成就系统]</color> Steam 成就重同步完成：新提交 {0}，{1}", submitted, counts);
    }

private:
    // Sets the achievement but does not store it, unlike Push. Without the later Finish the change
    // would not be sent by this class.
    void Submit(const std::string& title, const std::string& apiName) {
        if (const std::optional<bool> achieved = Query(apiName); !achieved) {
            ++failedQueries;
        } else if (*achieved) {
            ++known;
            Log::Info("<color=cyan>[成就系统]</color> Steam 成就已经解锁：{0} / {1}", title, apiName);
        } else if (Steam::UserStats().SetAchievement(apiName)) {
            ++submitted;
            Log::Info("<color=cyan>[成就系统]</color> 重新提交 Steam 成就：{0} / {1}", title, apiName);
        } else {
            ++refused;
            Log::Warning(
                "<color=yellow>[成就系统]</color> Steam SetAchievement 失败：{0}。请确认 API Name 与 Steamworks "
                "后台完全一致。",
                apiName);
        }
    }

    int submitted = 0;
    int known = 0;
    int failedQueries = 0;
    int refused = 0;
    int missingDefinitions = 0;
    int missingNames = 0;
};

}  // namespace

bool AchievementManager::IsSteamReady() {
    return Steam::IsInitialized();
}

// Returns silently when mirroring is switched off, and with a warning when Steam is not running or
// the name is empty. A skipped unlock is not queued here: SyncAllUnlockedAchievementsToSteam goes
// through the whole unlocked list and so picks it up later.
void AchievementManager::TryUnlockSteamAchievement(const Achievement& achievement) const {
    if (!enableSteamAchievementSync) return;
    const std::string& title = achievement.achievementName;
    const std::string apiName = achievement.SteamAchievementApiName();
    if (!IsSteamReady())
        return Log::Warning("<color=yellow>[成就系统]</color> Steam 未初始化，暂未同步成就：{0}", title);
    if (apiName.empty())
        return Log::Warning("<color=yellow>[成就系统]</color> 成就未填写 SteamAchievementApiName：{0} / {1}", title,
                            achievement.LocalId());
    Log::Info("<color=cyan>[成就系统]</color> 准备提交 Steam 成就：Name={0}，LocalId={1}，SteamApiName={2}", title,
              achievement.LocalId(), apiName);
    Push(title, apiName);
}

void AchievementManager::SyncAllUnlockedAchievementsToSteam() const {
    if (!enableSteamAchievementSync) return Log::Info("<color=yellow>[成就系统]</color> Steam 成就同步功能已关闭");
    if (!IsSteamReady()) return Log::Warning("<color=yellow>[成就系统]</color> Steam 未初始化，跳过同步全部成就");
    Resync resync;
    // Looks up each id afresh. A null result is passed on deliberately, since Offer counts it as a
    // missing definition.
    for (const std::string& id : unlockedAchievements) resync.Offer(id, FindAchievementByLocalId(id));
    resync.Finish();
}

Routine AchievementManager::SyncToSteamAtStartup() {
    // With the default timeout of 15, a start at second 4 of the real clock gives up at second 19.
    const float deadline = Time::Now(Clock::Real) + steamStartupSyncTimeout;
    co_await Until([deadline] { return IsSteamReady() || Time::Now(Clock::Real) >= deadline; });
    // The wait ends for either of two reasons, so readiness is asked again. If Steam comes up just
    // as the deadline passes, the sync still goes ahead.
    if (!IsSteamReady())
        co_return Log::Warning(
            "<color=yellow>[成就系统]</color> 等待 Steam 初始化超时（{0:F1} 秒），本次启动未同步成就",
            steamStartupSyncTimeout);
    co_await NextFrame();
    Log::Info("<color=cyan>[成就系统]</color> Steam 已初始化，开始重新提交全部本地已解锁成就");
    SyncAllUnlockedAchievementsToSteam();
}

// Overwrites the Steam name of each registered achievement, including names entered by hand. The
// results have to match the names set up in Steamworks, or Steam will refuse them.
void AchievementManager::ConfigureSteamApiNamesForAllAchievements() const {
    if (allAchievementPrefabs.empty()) return Log::Warning("<color=yellow>[成就系统]</color> 没有注册任何成就预制体");
    std::set<std::string> taken;
    for (Achievement* achievement : GetAllAchievements()) {
        const std::string id = achievement->LocalId();
        // An achievement without a local id is named after its title instead.
        const std::string base =
            "ACH_" + ToUpper(NormalizeSteamNameSegment(id.empty() ? achievement->achievementName : id));
        std::string name = base;
        // insert reports false for a name that is already taken, and the number then goes up until
        // one is free. Three achievements with the base ACH_WIN become ACH_WIN, ACH_WIN_2 and
        // ACH_WIN_3. The suffixes follow the order of GetAllAchievements, so a changed order can
        // move a name to another achievement.
        for (int number = 2; !taken.insert(name).second; ++number) name = Format("{0}_{1}", base, number);
        achievement->steamAchievementApiName = name;
    }
    // Each achievement adds exactly one new name to the set, so its size is also the number of
    // achievements handled.
    Log::Info("<color=green>[成就系统]</color> 已为 {0} 个成就配置 SteamAchievementApiName", taken.size());
}

}  // namespace afterhours
