#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace afterhours {

class Button;
class NewAchievementItemVisual;
class Picture;

// One achievement of the second game. Its template is the definition; copies of it are the hub's entry and the notice.
class NewAchievementItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override { RefreshUI(); }
    void OnFirstFrame() override { RefreshUI(); }

    int AchievementId() const { return achievementId; }
    const std::string& AchievementName() const { return achievementName; }
    const std::string& SteamApiName() const { return steamApiName; }
    // The state last shown.
    bool IsUnlocked() const { return isUnlocked; }
    NewAchievementItemVisual* VisualPrefab() const { return visualPrefab; }
    NewAchievementItemVisual* GeneratedVisualInstance() const { return generatedVisualInstance; }
    NewAchievementItemVisual* GetVisual() const;
    Button* DetailButton() const;
    Picture* DetailIconSprite() const;
    std::string DetailDescription() const;
    // The name of a copy in a list, such as "07_末班车".
    std::string ListEntryName() const;

    void SetData(int id, std::string name);
    void SetSteamApiName(std::string name) { steamApiName = std::move(name); }

    // Shows what the manager says.
    void RefreshUI();
    void ForceShowUnlocked() { Show(true); }
    void GenerateOrReplaceVisual();
    void RebindExistingVisual();
    void ClearGeneratedVisual();

    // For previewing a card while it is being made.
    void RefreshUIInEditor() { RefreshUI(); }
    void RefreshUIAsUnlockedInEditor();
    void RefreshUIAsLockedInEditor();

private:
    SceneObject& VisualParent() const { return visualRoot ? *visualRoot : Owner(); }
    // False without a visual.
    bool Show(bool unlocked);
    void Warn(std::string_view problem) const;

    int achievementId = -1;
    std::string achievementName;
    std::string steamApiName;
    TemplateOf<NewAchievementItemVisual> visualPrefab;
    Ref<SceneObject> visualRoot;
    Ref<NewAchievementItemVisual> generatedVisualInstance;

    bool isUnlocked = false;
};

}  // namespace afterhours
