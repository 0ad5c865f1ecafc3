/*
 * Holds the hub's scene references, its two generation options and the widgets it has made.
 * Describe ties the references and options to field names, so a new one needs an entry there as
 * well. The methods are public where buttons, scene actions or other code may call them, while
 * building and binding stay private.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/progress/LifetimeStatsLabels.h"

namespace afterhours {

class Button;
class Image;
class NewAchievementItem;

// The menu's panel of achievements and lifetime statistics: a page to choose on, and a page for each.
class AchievementHubController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void OpenHubPanel();
    void CloseHubPanel();
    void ShowChoicePage();
    void ShowAchievementPage();
    void ShowStatisticsPage();
    void HideAllPages() { SetPageState(false, false, false); }
    // Any change of page also closes the details.
    void SetPageState(bool showChoice, bool showAchievements, bool showStatistics);

    // Counts entries that have gone null since the last RefreshAchievementPage too.
    int GeneratedInstanceCount() const { return static_cast<int>(generatedAchievementInstances.size()); }
    void GenerateAchievementInstances();
    void RefreshAchievementPage();
    void RefreshPanel();
    void ShowDetail(const NewAchievementItem* achievement);
    // The old texts and icon stay in the hidden panel; ShowDetail overwrites them before they
    // matter again.
    void HideDetailPanel() { SetActive(detailPanel, false); }

    void RefreshStatisticsUI();
    void ClearStatisticsUI();

private:
    void DescribeActions(Fields& fields);
    void ClearGeneratedInstances();
    void Generate(NewAchievementItem& prefab);
    void RefreshGeneratedAchievementUI();
    void BindAllAchievementButtons();
    void ShowDetailIcon(const NewAchievementItem& achievement);

    Ref<SceneObject> hubPanel;
    Ref<SceneObject> choicePage;
    Ref<SceneObject> achievementPage;
    Ref<SceneObject> statisticsPage;
    Ref<Button> openHubButton;
    Ref<Button> closeHubButton;
    Ref<Button> showAchievementPageButton;
    Ref<Button> showStatisticsPageButton;
    Ref<Button> achievementBackButton;
    Ref<Button> statisticsBackButton;
    Ref<SceneObject> achievementContainer;
    bool generateOnStart = true;
    // When off, generating twice from 10 prefabs leaves 20 widgets.
    bool clearBeforeGenerate = true;
    Ref<SceneObject> detailPanel;
    Ref<Image> detailIcon;
    Ref<Label> detailNameText;
    Ref<Label> detailDescriptionText;
    Ref<Button> closeDetailButton;
    LifetimeStatsLabels statistics;

    // Generate appends in the order of the manager's prefabs. Null entries are legal between
    // refreshes, so code that reads the list must prune or check first.
    std::vector<Ref<NewAchievementItem>> generatedAchievementInstances;
};

}  // namespace afterhours
