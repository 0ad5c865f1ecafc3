/*
 * Declares an achievement, the flag conditions that unlock it and the card that displays it. What
 * is shown and what is earned are separate: the card keeps the last drawn state, while the manager
 * holds the unlocked ids.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/story/NovelServices.h"

namespace afterhours {

class BoolVariable;
class Button;
class Picture;

struct AchievementCondition {
    void Describe(Fields& fields);
    // False without a flag.
    bool IsMet() const;

    Ref<BoolVariable> variable;
    // Set to false, the condition is met while the flag is off.
    bool requiredValue = true;
};

// An achievement of the visual novel. Its template is both the definition and the card that shows it.
class Achievement final : public Component, public IStoryAchievement {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override { UpdateUI(); }

    const std::string& AchievementName() const override { return achievementName; }
    // Both trimmed.
    std::string LocalId() const;
    std::string SteamAchievementApiName() const;
    // Redraws the card too, so the new id decides at once whether it shows as unlocked.
    void SetData(std::string name, std::string condition, std::string description, Picture* icon);
    bool ShouldUnlock() const;

    // Asks the manager.
    void UpdateUI();
    // This and the next two change the card alone. Nothing is recorded, and the next UpdateUI
    // draws the manager's answer again.
    void ShowUnlockedState() { Show(true); }
    void ShowLockedState() { Show(false); }
    void ForceShowUnlocked() { ShowUnlockedState(); }
    // As last shown.
    bool IsUnlocked() const { return isUnlocked; }
    // Null if none is assigned and no child has one.
    Button* GetDetailButton();

    std::string achievementName;
    std::string achievementCondition;  // The id.
    std::string achievementDescription;
    Ref<Picture> achievementIcon;
    std::string steamAchievementApiName;
    // They must hold together; one that fails keeps the achievement locked.
    std::vector<AchievementCondition> unlockConditions;

private:
    void Show(bool unlocked);
    void ShowButton(Button& button) const;

    std::string lockedName = "???";
    std::string lockedDescription = "未解锁的成就";
    Ref<Picture> lockedIcon;
    Ref<Button> detailButton;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    Ref<Image> iconImage;
    Ref<Image> lockOverlay;
    Color lockedTextColor = Color::Gray;
    Color unlockedTextColor = Color::White;
    bool isUnlocked = false;
};

}  // namespace afterhours
