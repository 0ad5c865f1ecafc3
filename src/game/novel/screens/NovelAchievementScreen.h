#pragma once

#include "game/novel/screens/NovelScreen.h"

namespace afterhours {

class Achievement;
class Button;

// Lists the visual novel's achievements; an unlocked one opens its badge at full size.
class NovelAchievementScreen final : public NovelScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void ShowAchievement();
    void RefreshAchievementList();
    void ShowAchievementDetail(const Achievement& achievement);
    void HideAchievementDetail() { SetActive(achievementDetailPanel, false); }

private:
    Ref<SceneObject> achievementListContainer;
    Ref<SceneObject> achievementDetailPanel;
    Ref<Image> achievementDetailImage;
    Ref<Label> achievementDetailName;
    Ref<Label> achievementDetailDescription;
    Ref<Button> closeDetailButton;
};

}  // namespace afterhours
