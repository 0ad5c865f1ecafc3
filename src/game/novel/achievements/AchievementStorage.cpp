// How AchievementManager keeps its unlocks between launches.
#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "game/novel/achievements/Achievement.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/novel/achievements/AchievementSaveData.h"

namespace afterhours {
namespace {

// Returns an empty text without the caption when there is no time, so callers can append the
// result as it is.
std::string SaveTimeOf(const AchievementSaveData& data, std::string_view caption) {
    if (data.saveTimestamp <= 0) return {};
    return Format("{0}{1:yyyy-MM-dd HH:mm:ss}", caption, Calendar::FromUnixSeconds(data.saveTimestamp));
}

}  // namespace

void AchievementManager::LoadAchievementsFromJSON() {
    // On a first launch there is no file, so one is written from the present state and nothing is
    // read. The preference store skips this test and goes straight to Load.
    if (!store.usePreferenceStore && !store.Exists()) {
        Log::Info("<color=yellow>[成就系统]</color> 没有找到成就存档文件，创建新存档");
        return SaveAchievementsToJSON();
    }
    std::string error;
    const auto data = store.Load<AchievementSaveData>(error);
    if (!error.empty()) return Log::Error("<color=red>[成就系统]</color> 加载失败：{0}", error);
    if (!data) return Log::Info("<color=yellow>[成就系统]</color> 成就数据为空");
    // The list is cleared only once the data has been read, so a failed or empty load leaves the
    // unlocks in memory as they were.
    unlockedAchievements.clear();
    // Remember drops blank ids and repeats. A stored list of "a", "" and "a" ends up as one
    // unlock, so the count logged below can be smaller than the stored one.
    for (const std::string& id : data->unlockedAchievements) Remember(id);
    Log::Info("<color=cyan>[成就系统]</color> 存档注册表包含 {0} 个成就定义", data->registry.achievementIds.size());
    Log::Info("<color=green>[成就系统]</color> 成功加载成就数据{0}", SaveTimeOf(*data, "，保存时间："));
    Log::Info("<color=green>[成就系统]</color> 已解锁 {0} 个成就", GetUnlockedAchievementCount());
}

AchievementSaveData AchievementManager::BuildSaveData() const {
    AchievementSaveData data;
    data.unlockedAchievements = unlockedAchievements;
    data.saveTimestamp = Calendar::ToUnixSeconds(Calendar::Now());
    // Each pass adds one entry to four of the lists, which keeps their indexes in step. The fifth
    // is copied as a whole afterwards.
    for (const Achievement* achievement : GetAllAchievements()) {
        data.registry.achievementIds.push_back(achievement->achievementCondition);
        data.registry.achievementNames.push_back(achievement->achievementName);
        data.registry.achievementDescriptions.push_back(achievement->achievementDescription);
        data.registry.achievementSteamApiNames.push_back(achievement->steamAchievementApiName);
    }
    data.registry.achievementConditions = data.registry.achievementIds;
    return data;
}

// Writes the whole store anew from memory each time, so whatever is not in unlockedAchievements at
// this moment is gone from the save.
void AchievementManager::SaveAchievementsToJSON() const {
    const FileResult written = store.Save(BuildSaveData());
    if (!written) return Log::Error("<color=red>[成就系统]</color> 保存失败：{0}", written.error);
    Log::Info("<color=cyan>[成就系统]</color> 成就数据已保存到：{0}",
              store.usePreferenceStore ? store.preferenceStoreKey : SaveFilePath());
}

// Removes the stored data only. The unlocks in memory remain, and the next save writes them out
// again.
void AchievementManager::ClearJSONSaveData() const {
    if (!store.Exists()) return Log::Info("<color=yellow>[成就系统]</color> 没有找到要删除的存档文件");
    const FileResult deleted = store.Delete();
    if (!deleted) return Log::Error("<color=red>[成就系统]</color> 清空存档失败：{0}", deleted.error);
    Log::Info("<color=yellow>[成就系统]</color> 成就存档文件已删除：{0}",
              store.usePreferenceStore ? store.preferenceStoreKey : SaveFilePath());
}

void AchievementManager::ShowJSONContent() const {
    std::string error;
    const std::string text = store.ReadText(&error).value_or("");
    // A blank text without an error means that nothing is stored. A read error goes on to the
    // error message further down.
    if (error.empty() && IsBlank(text)) return Log::Info("<color=yellow>[JSON 调试]</color> 没有找到 JSON 数据");
    Log::Info("<color=cyan>[JSON 调试]</color> 当前 JSON 内容：\n{0}", text);
    // Parsing is skipped after a failed read, so the message below still gives the reason for that
    // failure.
    const auto data = error.empty() ? Json::Parse<AchievementSaveData>(text, &error) : std::nullopt;
    if (!data) return Log::Error("<color=red>[JSON 调试]</color> 显示 JSON 失败：{0}", error);
    Log::Info("<color=green>[JSON 调试]</color> 解析成功\n  版本：{0}\n  已解锁成就：{1}\n  注册表成就：{2}{3}",
              data->saveVersion, data->unlockedAchievements.size(), data->registry.achievementIds.size(),
              SaveTimeOf(*data, "\n  保存时间："));
}

// Tests a round trip of the present state: build, print as JSON, parse again. The stored file is
// not read. The counts are logged side by side and not compared in code.
void AchievementManager::ValidateJSONIntegrity() const {
    const AchievementSaveData expected = BuildSaveData();
    const auto parsed = Json::Parse<AchievementSaveData>(Json::Pretty(expected));
    if (!parsed) return Log::Error("<color=red>[JSON 验证]</color> JSON 格式无效");
    Log::Info("<color=green>[JSON 验证]</color> JSON 格式有效");
    Log::Info("  预期解锁成就数：{0}\n  解析解锁成就数：{1}", expected.unlockedAchievements.size(),
              parsed->unlockedAchievements.size());
    Log::Info("  预期注册成就数：{0}\n  解析注册成就数：{1}", expected.registry.achievementIds.size(),
              parsed->registry.achievementIds.size());
}

}  // namespace afterhours
