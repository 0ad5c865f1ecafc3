/*
 * Fills a list with one entry per achievement and shows a detail panel for those that are
 * unlocked. ShowAchievement opens the sub-screen and rebuilds the list, so newly unlocked entries
 * become clickable the next time it is shown that way.
 */
#include "game/novel/screens/NovelAchievementScreen.h"

#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "game/novel/achievements/Achievement.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/novel/screens/NovelButtonSounds.h"

namespace afterhours {

void NovelAchievementScreen::Describe(Fields& fields) {
    fields("achievementListContainer", achievementListContainer)("achievementDetailPanel", achievementDetailPanel);
    fields("achievementDetailImage", achievementDetailImage)("achievementDetailName", achievementDetailName);
    fields("achievementDetailDescription", achievementDetailDescription)("closeDetailButton", closeDetailButton);
    // Registers the method by name, so the string has to stay in step with whatever refers to it.
    fields.Action("ShowAchievement", [this] { ShowAchievement(); });
}

void NovelAchievementScreen::OnCreated() {
    WhenClicked(closeDetailButton, this, &NovelAchievementScreen::HideAchievementDetail);
    // Any change of screen state closes the detail panel, so it can't linger over another screen.
    Screens().onStateChanged.Subscribe(this, &NovelAchievementScreen::HideAchievementDetail);
}

void NovelAchievementScreen::ShowAchievement() {
    Screens().OpenSubScreen(UIState::Achievement);
    RefreshAchievementList();
}

void NovelAchievementScreen::RefreshAchievementList() {
    if (!AchievementManager::Instance || !achievementListContainer) return;
    // The old entries go first, or each refresh would add a second set.
    achievementListContainer->DestroyChildren();
    for (Achievement* achievement : AchievementManager::Instance->GetAllAchievements()) {
        const Ref<Achievement> entry = Instantiate(achievement, achievementListContainer);
        entry->UpdateUI();
        // A locked entry gets no click handler, so its details stay closed, though its button
        // still gets sounds below.
        if (entry->IsUnlocked())
            WhenClicked(entry->GetDetailButton(), this, [this, entry] { ShowAchievementDetail(*entry); });
        NovelButtonSounds::AddSoundToButton(entry->GetDetailButton());
    }
}

void NovelAchievementScreen::ShowAchievementDetail(const Achievement& achievement) {
    SetActive(achievementDetailPanel, true);
    ShowOrGreyOut(achievementDetailImage, achievement.achievementIcon);
    SetText(achievementDetailName, achievement.achievementName);
    SetText(achievementDetailDescription, achievement.achievementDescription);
}

}  // namespace afterhours
