/*
 * Gives developers tools to inspect, clear and unlock achievements, and authors tools to build the
 * scene list, assign Steam API names and export the texts. The authoring tools refresh the prefab
 * registry before reading it. Those that change unlocks edit the id list first, then save it and
 * refresh the UI from it.
 */
#include "engine/core/Log.h"
#include "engine/core/Ranges.h"
#include "engine/platform/Input.h"
#include "game/progress/AchievementTexts.h"
#include "game/progress/NewAchievementManager.h"
#include "game/progress/SteamApiNames.h"

// What NewAchievementManager offers to developers and authors.
namespace afterhours {
namespace {

// Builds one row of tab-separated columns. Title, description and API name have had tabs and line
// breaks turned into spaces, so they cannot split the row. An API name already set wins; otherwise
// one is built for the export without being stored on the item.
std::string ExportLine(const NewAchievementItem& achievement) {
    const AchievementTexts texts = AchievementTexts::Of(achievement);
    const int id = achievement.AchievementId();
    const std::string name = AchievementTexts::OnOneLine(achievement.SteamApiName());
    return Format("{0}\t{1}\t{2}\t{3}\t{4}\n", id, name.empty() ? BuildSteamApiName(id, texts.title) : name,
                  texts.title, texts.description, texts.sources);
}

}  // namespace

void NewAchievementManager::ShowJSONContent() const {
    std::string error;
    const std::optional<std::string> text = store.ReadText(&error);
    // No value means that reading failed, while an empty text means there is nothing saved.
    if (!text) return Log::Error("[新成就系统] 显示 JSON 失败: {0}", error);
    if (text->empty()) return Log::Info("[新成就系统] 没有找到 JSON 数据");
    Log::Info("[新成就系统] 当前 JSON 内容：\n{0}", *text);
}

// Resets the local record and makes no Steam call itself.
void NewAchievementManager::ClearAllUnlockedAchievements() {
    unlockedAchievementIds.clear();
    SaveAchievementsToJSON();
    RefreshAllAchievementUI();
    StopAllNotifications();
    Log::Info("[新成就系统] 已清空全部成就解锁状态");
}

void NewAchievementManager::DebugUnlockAllAchievements() {
    // AddOnce skips ids already present, so the difference counts only the new ones: with 3 of 10
    // already unlocked, the log says 7.
    const int before = GetUnlockedAchievementCount();
    for (const NewAchievementItem* achievement : registeredAchievementPrefabs) {
        AddOnce(unlockedAchievementIds, achievement->AchievementId());
    }
    SaveAchievementsToJSON();
    RefreshAllAchievementUI();
    SyncAllUnlockedAchievementsToSteam();
    Log::Info("[新成就系统] 调试解锁完成，新增 {0} 个成就", GetUnlockedAchievementCount() - before);
}

void NewAchievementManager::GenerateAchievementListFromPrefabs() {
    RefreshAchievementRegistryFromPrefabs();
    if (!achievementListRoot) return Log::Error("[新成就系统] achievementListRoot 未设置");
    if (registeredAchievementPrefabs.empty()) return Log::Warning("[新成就系统] 没有可生成的成就 Prefab");
    if (clearOldChildrenBeforeGenerate) {
        // Removes every child of the list root, not just achievement items, so nothing else should
        // be kept under it.
        achievementListRoot->DestroyChildren();
        Log::Info("[新成就系统] 已清空场景中的成就实例");
    }
    for (NewAchievementItem* achievement : registeredAchievementPrefabs) {
        Instantiate(achievement, achievementListRoot)->Owner().SetName(achievement->ListEntryName());
    }
    RefreshAllAchievementUI();
    Log::Info("[新成就系统] 已从 Prefab 生成 {0} 个场景成就实例", RegisteredPrefabCount());
}

void NewAchievementManager::ConfigureSteamApiNamesForReferencedItems() {
    RefreshAchievementRegistryFromPrefabs();
    for (NewAchievementItem* item : registeredAchievementPrefabs) {
        // Overwrites names that were already filled in, unlike the export, which keeps them.
        item->SetSteamApiName(BuildSteamApiName(item->AchievementId(), AchievementTexts::Of(*item).title));
    }
    Log::Info("[新成就系统] 已为 {0} 个引用的成就 Item 配置 SteamApiName", RegisteredPrefabCount());
}

void NewAchievementManager::ExportSteamworksAchievementTextToClipboard() {
    RefreshAchievementRegistryFromPrefabs();
    if (registeredAchievementPrefabs.empty()) return Log::Warning("[新成就系统] 没有可导出的成就 Prefab");
    // Assigning the header discards the previous export, so repeated calls do not pile up rows.
    lastSteamworksExportText = "ID\tSteamAPI名称\t成就标题\t成就描述\t来源\n";
    for (const NewAchievementItem* item : registeredAchievementPrefabs) lastSteamworksExportText += ExportLine(*item);
    Input::SetClipboard(lastSteamworksExportText);
    Log::Info("[新成就系统] 已导出 {0} 条 Steamworks 成就数据，并复制到剪贴板。", RegisteredPrefabCount());
    Log::Info("[新成就系统] 你可以直接粘贴到记事本 / Excel / 聊天窗口中。");
}

}  // namespace afterhours
