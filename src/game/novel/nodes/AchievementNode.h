#pragma once

#include "game/novel/graph/BaseNode.h"

namespace afterhours {

// Unlocks achievements of the visual novel.
class AchievementNode final : public BaseNode {
public:
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return {1, 0.8f, 0.2f}; }

    std::vector<Ref<SceneObject>> achievementObjects;  // Templates with an Achievement.
    std::string description = "解锁成就";

private:
    std::string DefaultName() const override { return "成就解锁节点"; }
    void SetDefaultAutoProgress() override { autoProgress = true; }
    void UnlockAchievements() const;
};

}  // namespace afterhours
