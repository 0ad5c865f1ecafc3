/*
 * Decides whether an achievement's conditions hold and draws its card as locked or unlocked. The
 * unlocked ids belong to AchievementManager: UpdateUI asks it and passes the answer to Show, which
 * sets the texts, icon, overlay and button. Show can also be called directly with a fixed answer,
 * as a notification does.
 */
#include "game/novel/achievements/Achievement.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/story/BoolVariable.h"

namespace afterhours {
namespace {

void Write(Label* label, const std::string& text, Color color) {
    if (!label) return;
    label->text = text;
    label->color = color;
}

}  // namespace

void AchievementCondition::Describe(Fields& fields) {
    fields("variable", variable)("requiredValue", requiredValue);
}

bool AchievementCondition::IsMet() const {
    return variable && variable->Value() == requiredValue;
}

void Achievement::Describe(Fields& fields) {
    fields("achievementName", achievementName)("achievementCondition", achievementCondition);
    fields("achievementDescription", achievementDescription)("achievementIcon", achievementIcon);
    fields("steamAchievementApiName", steamAchievementApiName)("unlockConditions", unlockConditions);
    fields("lockedName", lockedName)("lockedDescription", lockedDescription)("lockedIcon", lockedIcon);
    fields("detailButton", detailButton)("nameText", nameText)("descriptionText", descriptionText);
    fields("iconImage", iconImage)("lockOverlay", lockOverlay);
    fields("lockedTextColor", lockedTextColor)("unlockedTextColor", unlockedTextColor);
}

std::string Achievement::LocalId() const {
    // The manager stores and compares ids in this form, so blanks typed around an id do not make
    // it a different one.
    return Trim(achievementCondition);
}

std::string Achievement::SteamAchievementApiName() const {
    return Trim(steamAchievementApiName);
}

void Achievement::SetData(std::string name, std::string condition, std::string description, Picture* icon) {
    achievementName = std::move(name);
    achievementCondition = std::move(condition);
    achievementDescription = std::move(description);
    achievementIcon = icon;
    UpdateUI();
}

bool Achievement::ShouldUnlock() const {
    // True for an empty list, so an achievement without conditions unlocks as soon as it is asked
    // for.
    return std::ranges::all_of(unlockConditions, &AchievementCondition::IsMet);
}

Button* Achievement::GetDetailButton() {
    // The search includes inactive children, so a button that is hidden is found too. The result
    // is kept, and an assigned button is never replaced.
    if (!detailButton) detailButton = Owner().GetInChildren<Button>(Inactive::Include);
    return detailButton;
}

void Achievement::UpdateUI() {
    // The untrimmed id will do, as the manager trims it. Without a manager the card shows as
    // locked.
    Show(AchievementManager::Instance && AchievementManager::Instance->IsAchievementUnlocked(achievementCondition));
}

void Achievement::Show(bool unlocked) {
    // Must be set before ShowButton, which reads it.
    isUnlocked = unlocked;
    const Color textColor = unlocked ? unlockedTextColor : lockedTextColor;
    Write(nameText, unlocked ? achievementName : lockedName, textColor);
    Write(descriptionText, unlocked ? achievementDescription : lockedDescription, textColor);
    if (iconImage) {
        // A missing icon leaves the picture that is there, and just the tint changes.
        if (Picture* icon = unlocked ? achievementIcon : lockedIcon) iconImage->picture = icon;
        iconImage->color = unlocked ? Color::White : lockedTextColor;
    }
    // The overlay covers the card while it is locked, hence the negation.
    SetActive(lockOverlay, !unlocked);
    if (Button* button = GetDetailButton()) ShowButton(*button);
}

void Achievement::ShowButton(Button& button) const {
    button.interactable = isUnlocked;
    button.normalTint = isUnlocked ? Color::White : Color::Gray;
    // While locked, the tints are the same grey, so the button does not react visibly to hovering
    // or pressing.
    button.hoverTint = isUnlocked ? Color{0.96f, 0.96f, 0.96f} : Color::Gray;
    button.pressedTint = isUnlocked ? Color{0.78f, 0.78f, 0.78f} : Color::Gray;
    button.disabledTint = Color::Gray;
}

}  // namespace afterhours
