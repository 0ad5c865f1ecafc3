/*
 * Unlocks each listed achievement through the manager, pauses briefly and then completes the node,
 * so the story moves on by itself.
 */
#include "game/novel/nodes/AchievementNode.h"

#include "engine/core/Log.h"
#include "game/novel/achievements/Achievement.h"
#include "game/novel/achievements/AchievementManager.h"

namespace afterhours {

Routine AchievementNode::ExecuteNode() {
    constexpr float Pause = 0.1f;
    Log::Info("<color=yellow>[成就节点]</color> 执行成就解锁节点: {0}", nodeName);
    // Without a manager this only warns, and the node still completes, so the story is not held
    // up.
    UnlockAchievements();
    co_await Seconds(Pause);
    Log::Info("<color=yellow>[成就节点]</color> 成就解锁完成，自动进入下一个节点");
    OnNodeComplete();
}

void AchievementNode::UnlockAchievements() const {
    if (!AchievementManager::Instance) return Log::Warning("AchievementManager实例未找到");
    Log::Info("<color=yellow>[成就节点]</color> 准备解锁 {0} 个成就", achievementObjects.size());
    for (const SceneObject* object : achievementObjects) {
        // An empty reference is passed over silently, an object without the component with a
        // warning; neither stops the rest.
        if (!object) continue;
        if (auto* achievement = object->Get<Achievement>()) {
            AchievementManager::Instance->UnlockAchievement(achievement);
            Log::Info("<color=green>[成就节点]</color> 已解锁成就: {0}", achievement->AchievementName());
        } else {
            Log::Warning("<color=yellow>[成就节点]</color> 对象 '{0}' 没有 Achievement 组件", object->Name());
        }
    }
}

}  // namespace afterhours
