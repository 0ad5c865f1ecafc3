/*
 * Declares a story node that refers to achievements through scene objects and looks up their
 * components when it runs.
 */
#pragma once

#include <string>
#include <vector>

#include "game/story/BaseNodeComponent.h"

namespace afterhours {

class IStoryAchievement;

// Unlocks achievements of the visual novel's system.
class AchievementNodeComponent final : public BaseNodeComponent {
public:
    void Describe(Fields& fields) override;
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return {1, 0.8f, 0.2f}; }

    // The pointers are borrowed from components of the scene objects, so use them at once rather
    // than keep them.
    std::vector<IStoryAchievement*> GetAchievementComponents() const;
    void UnlockAchievements() const;

    std::vector<Ref<SceneObject>> achievementObjects;
    std::string description = "解锁成就";

private:
    std::string DefaultName() const override { return "成就解锁节点"; }
    void SetDefaultAutoProgress() override { autoProgress = true; }
};

}  // namespace afterhours
