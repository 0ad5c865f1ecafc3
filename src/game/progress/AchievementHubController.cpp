/*
 * Runs the achievement hub: it builds a widget for each registered achievement prefab, switches
 * between the choice, achievement and statistics pages, and shows the details of an unlocked
 * achievement. Buttons are wired on the first frame, the widgets are generated then if so
 * configured, and the panel starts closed. Every page change goes through SetPageState, and the
 * two content pages refresh themselves after being shown. The list of generated widgets is the
 * shared state: generation fills it, and refreshing prunes it before the buttons are bound.
 */
#include "game/progress/AchievementHubController.h"

#include "engine/core/Fields.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/progress/GameStatsTracker.h"
#include "game/progress/NewAchievementManager.h"

namespace afterhours {

void AchievementHubController::Describe(Fields& fields) {
    fields("hubPanel", hubPanel)("choicePage", choicePage)("achievementPage", achievementPage);
    fields("statisticsPage", statisticsPage)("openHubButton", openHubButton)("closeHubButton", closeHubButton);
    fields("showAchievementPageButton", showAchievementPageButton);
    fields("showStatisticsPageButton", showStatisticsPageButton)("achievementBackButton", achievementBackButton);
    fields("statisticsBackButton", statisticsBackButton)("achievementContainer", achievementContainer);
    fields("generateOnStart", generateOnStart)("clearBeforeGenerate", clearBeforeGenerate);
    fields("detailPanel", detailPanel)("detailIcon", detailIcon)("detailNameText", detailNameText);
    fields("detailDescriptionText", detailDescriptionText)("closeDetailButton", closeDetailButton);
    statistics.Describe(fields);
    DescribeActions(fields);
}

void AchievementHubController::DescribeActions(Fields& fields) {
    fields.Action("OpenAchievementPanel", [this] { OpenHubPanel(); });
    fields.Action("CloseAchievementPanel", [this] { CloseHubPanel(); });
    fields.Action("RefreshAchievementPage", [this] { RefreshAchievementPage(); });
    fields.Action("RefreshPanel", [this] { RefreshPanel(); });
    fields.Action("HideAllPages", [this] { HideAllPages(); });
}

void AchievementHubController::OnFirstFrame() {
    WhenClicked(openHubButton, this, &AchievementHubController::OpenHubPanel);
    WhenClicked(closeHubButton, this, &AchievementHubController::CloseHubPanel);
    WhenClicked(showAchievementPageButton, this, &AchievementHubController::ShowAchievementPage);
    WhenClicked(showStatisticsPageButton, this, &AchievementHubController::ShowStatisticsPage);
    WhenClicked(achievementBackButton, this, &AchievementHubController::ShowChoicePage);
    WhenClicked(statisticsBackButton, this, &AchievementHubController::ShowChoicePage);
    WhenClicked(closeDetailButton, this, &AchievementHubController::HideDetailPanel);
    if (generateOnStart) GenerateAchievementInstances();
    // Whatever state the scene was saved in, the panel starts hidden with its pages and details
    // closed.
    CloseHubPanel();
}

// Opening starts from the choice page, whichever page was showing when the panel was closed.
void AchievementHubController::OpenHubPanel() {
    SetActive(hubPanel, true);
    ShowChoicePage();
}

void AchievementHubController::CloseHubPanel() {
    HideAllPages();
    SetActive(hubPanel, false);
}

void AchievementHubController::ShowChoicePage() {
    SetPageState(true, false, false);
}

void AchievementHubController::ShowAchievementPage() {
    SetPageState(false, true, false);
    RefreshAchievementPage();
}

void AchievementHubController::ShowStatisticsPage() {
    SetPageState(false, false, true);
    RefreshStatisticsUI();
}

void AchievementHubController::SetPageState(bool showChoice, bool showAchievements, bool showStatistics) {
    HideDetailPanel();
    SetActive(choicePage, showChoice);
    SetActive(achievementPage, showAchievements);
    SetActive(statisticsPage, showStatistics);
}

// The container, the manager and the prefab count are all checked before anything is cleared, so a
// call that gives up leaves the existing widgets in place.
void AchievementHubController::GenerateAchievementInstances() {
    NewAchievementManager* manager = NewAchievementManager::Instance;
    if (!achievementContainer) return Log::Error("[AchievementHub] 未设置面板成就生成容器");
    if (!manager) return Log::Error("[AchievementHub] 未找到 NewAchievementManager");
    manager->RefreshAchievementRegistryFromPrefabs();
    if (manager->RegisteredPrefabCount() == 0) return Log::Warning("[AchievementHub] Manager 中没有注册成就 Prefab");

    // With this option off, a second call adds another full set beside the first.
    if (clearBeforeGenerate) ClearGeneratedInstances();
    for (NewAchievementItem* prefab : manager->RegisteredAchievementPrefabs()) Generate(*prefab);
    RefreshAchievementPage();
    RebuildLayout(*achievementContainer);
    Log::Info("[AchievementHub] 已生成 {0} 个成就实例", GeneratedInstanceCount());
}

// Destroys direct children that carry an achievement item, even ones this class did not generate;
// other children, such as decoration, stay. The list is emptied as well, so that it holds no
// widget that is on its way out.
void AchievementHubController::ClearGeneratedInstances() {
    for (SceneObject* child : achievementContainer->Children()) {
        if (child->Get<NewAchievementItem>()) Destroy(child);
    }
    generatedAchievementInstances.clear();
}

void AchievementHubController::Generate(NewAchievementItem& prefab) {
    NewAchievementItem* widget = Instantiate(&prefab, achievementContainer);
    widget->Owner().SetName(prefab.ListEntryName());
    // A visual is built only if the copy came without one.
    if (!widget->GetVisual()) widget->GenerateOrReplaceVisual();
    generatedAchievementInstances.emplace_back(widget);
}

// The order matters: the refresh removes null entries, and the binding then uses the rest without
// checking them.
void AchievementHubController::RefreshAchievementPage() {
    RefreshGeneratedAchievementUI();
    BindAllAchievementButtons();
}

void AchievementHubController::RefreshGeneratedAchievementUI() {
    // Entries can go null when a widget is destroyed elsewhere. They must go before the loop,
    // which dereferences each one.
    std::erase(generatedAchievementInstances, nullptr);
    for (NewAchievementItem* widget : generatedAchievementInstances) widget->RefreshUI();
}

void AchievementHubController::BindAllAchievementButtons() {
    int bound = 0;
    for (const Ref<NewAchievementItem>& widget : generatedAchievementInstances) {
        Button* button = widget->DetailButton();
        if (!button) continue;
        // This runs on every refresh. Without dropping the earlier handler, three refreshes would
        // make one click open the details three times.
        button->onClick.Unsubscribe(this);
        // The capture copies the Ref rather than the loop's reference, so the handler does not
        // depend on the vector's storage, which may move or shrink later.
        button->onClick.Subscribe(this, [this, widget] { ShowDetail(widget); });
        ++bound;
    }
    Log::Info("[AchievementHub] 已绑定 {0} 个成就详情按钮", bound);
}

void AchievementHubController::RefreshPanel() {
    RefreshAchievementPage();
    RefreshStatisticsUI();
}

// A locked achievement is only logged, and the panel stays as it is. Unlocked ones with a blank
// name or description get a placeholder text.
void AchievementHubController::ShowDetail(const NewAchievementItem* achievement) {
    if (!achievement) return Log::Warning("[AchievementHub] 详情成就为空");
    const std::string& name = achievement->AchievementName();
    if (!achievement->IsUnlocked()) return Log::Info("[AchievementHub] 成就未解锁：{0}", name);
    if (!detailPanel) return Log::Warning("[AchievementHub] 未绑定详情面板");

    detailPanel->SetActive(true);
    detailPanel->SetAsLastSibling();
    const std::string description = achievement->DetailDescription();
    SetText(detailNameText, IsBlank(name) ? "未命名成就" : name);
    SetText(detailDescriptionText, IsBlank(description) ? "暂无成就描述" : description);
    ShowDetailIcon(*achievement);
    Log::Info("[AchievementHub] 显示详情：{0}", name);
}

void AchievementHubController::ShowDetailIcon(const NewAchievementItem& achievement) {
    if (!detailIcon) return;
    Picture* icon = achievement.DetailIconSprite();
    // The same panel serves all achievements, so a missing icon is assigned too; otherwise the
    // previous achievement's picture would remain. The image is then disabled and made
    // transparent.
    detailIcon->picture = icon;
    detailIcon->SetEnabled(icon != nullptr);
    detailIcon->color = icon ? Color::White : Color::Clear;
    detailIcon->keepAspect = true;
}

void AchievementHubController::RefreshStatisticsUI() {
    // Without a tracker the labels are reset rather than left with figures from an earlier visit.
    if (GameStatsTracker::Instance) return statistics.Show(GameStatsTracker::Instance->LifetimeData());
    ClearStatisticsUI();
    Log::Warning("[AchievementHub] 未找到累计统计数据");
}

void AchievementHubController::ClearStatisticsUI() {
    // Shows a default-constructed record, so clearing takes the same path as showing real figures.
    statistics.Show({});
}

}  // namespace afterhours
