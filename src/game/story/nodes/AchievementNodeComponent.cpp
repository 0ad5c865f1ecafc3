/*
 * Hands the achievements found on the listed scene objects to the achievement manager, then
 * completes the node after a short pause. ExecuteNode calls UnlockAchievements, which finds the
 * manager first and then collects the components. A missing manager or component is logged and
 * does not hold up the story.
 */
#include "game/story/nodes/AchievementNodeComponent.h"

#include "engine/core/Fields.h"
#include "engine/scene/Scene.h"
#include "game/story/NovelServices.h"

namespace afterhours {

void AchievementNodeComponent::Describe(Fields& fields) {
    BaseNodeComponent::Describe(fields);
    fields("achievementObjects", achievementObjects)("description", description);
}

Routine AchievementNodeComponent::ExecuteNode() {
    constexpr float Pause = 0.1f;
    Log::Info("<color=yellow>[AchievementNodeComponent]</color> 执行成就解锁节点: {0}", nodeName);
    UnlockAchievements();
    co_await Seconds(Pause);
    OnNodeComplete();
}

std::vector<IStoryAchievement*> AchievementNodeComponent::GetAchievementComponents() const {
    std::vector<IStoryAchievement*> achievements;
    for (const SceneObject* object : achievementObjects) {
        // An empty reference is skipped silently, whereas an object without the component gets a
        // warning below.
        if (!object) continue;
        if (auto* achievement = object->Get<IStoryAchievement>()) {
            achievements.push_back(achievement);
        } else {
            Log::Warning("<color=yellow>[AchievementNodeComponent]</color> 对象 '{0}' 没有 Achievement 组件",
                         object->Name());
        }
    }
    return achievements;
}

void AchievementNodeComponent::UnlockAchievements() const {
    auto* manager = FindFirst<IStoryAchievementManager>();
    if (!manager) return Log::Warning("<color=yellow>[AchievementNodeComponent]</color> AchievementManager实例未找到");
    const auto achievements = GetAchievementComponents();
    Log::Info("<color=yellow>[AchievementNodeComponent]</color> 准备解锁 {0} 个成就", achievements.size());
    // Goes in list order and does not filter duplicates: an object listed twice is passed to the
    // manager twice.
    for (IStoryAchievement* achievement : achievements) {
        manager->UnlockStoryAchievement(*achievement);
        Log::Info("<color=green>[AchievementNodeComponent]</color> 已解锁成就: {0}", achievement->AchievementName());
    }
}

}  // namespace afterhours
