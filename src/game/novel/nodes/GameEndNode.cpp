/*
 * Hands the ending's picture, text and optional prefab to the ending screen and suspends until
 * that screen signals completion. The progress hooks only log, so nothing here leads to another
 * node.
 */
#include "game/novel/nodes/GameEndNode.h"

#include "engine/core/Log.h"
#include "game/novel/UIManager.h"
#include "game/novel/screens/NovelEndingScreen.h"

namespace afterhours {

void GameEndNode::SetEndingPrefab(SceneObject* prefab) {
    endingPrefab = prefab;
    // Passing null leaves the flag as it was.
    if (prefab) useCustomPrefab = true;
}

Routine GameEndNode::ExecuteNode() {
    Log::Info("<color=red>[游戏结束节点]</color> 执行: {0}", nodeName);
    Log::Info("<color=red>[游戏结束节点]</color> 描述: {0}", endingDescription);
    if (auto* screen = UIManager::Find<NovelEndingScreen>()) {
        // The prefab counts only when the flag is on and one is set; otherwise null is passed and
        // the log calls it a text ending.
        SceneObject* prefab = useCustomPrefab ? endingPrefab.Get() : nullptr;
        const Completion shown;
        screen->ShowGameEndWithPrefab(endingImage, endingDescription, prefab, shown.Signal());
        co_await shown;
        Log::Info("<color=red>[游戏结束节点]</color> {0}游戏结束界面显示完成", prefab ? "预制体" : "文本");
    } else {
        Log::Error("<color=red>[游戏结束节点]</color> 未找到 UIManager 实例");
    }
    Log::Info("<color=red>[游戏结束节点]</color> 节点执行完成: {0}", nodeName);
}

void GameEndNode::OnAutoProgress() {
    Log::Info("<color=red>[游戏结束节点]</color> 游戏结束，不进入下一个节点");
}

void GameEndNode::OnWaitForPlayerInteraction() {
    Log::Info("<color=red>[游戏结束节点]</color> 等待玩家点击返回主菜单");
}

}  // namespace afterhours
