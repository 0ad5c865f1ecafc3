/*
 * Runs one animation as a step of the graph and offers calls to play, stop, pause, resume and
 * reset it. currentState ties these together: Play sets it to Playing, the callback at the end
 * sets it to Completed, and the routine can wait for that value. The other controls go through
 * Control, which applies the operation and records the new state.
 */
#include "game/novel/nodes/AnimationNode.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/story/effects/AnimationDataContainer.h"

namespace afterhours {

Routine AnimationNode::ExecuteNode() {
    Log::Info("<color=cyan>[动画节点]</color> 开始执行动画节点: {0}", nodeName);
    // Play refuses to start while the state is Playing, so a value left from an earlier run is
    // cleared first.
    currentState = AnimationState::Idle;
    if (!animationData) {
        Log::Warning("<color=yellow>[动画节点]</color> 节点 {0} 的动画数据为空，直接完成", nodeName);
    } else if (!playOnEnter) {
        Log::Info("<color=yellow>[动画节点]</color> 节点 {0} 设置为手动播放，等待外部调用", nodeName);
    } else {
        co_await PlayInTurn();
    }
    currentState = AnimationState::Completed;
    OnNodeComplete();
}

Routine AnimationNode::PlayInTurn() {
    // A delay of zero or less starts at once.
    if (delayBeforePlay > 0) {
        Log::Info("<color=cyan>[动画节点]</color> 延迟 {0} 秒后播放动画", delayBeforePlay);
        co_await Seconds(delayBeforePlay);
    }
    Play("<color=green>[动画节点]</color> 开始播放动画: {0}");
    if (!waitForCompletion) co_return Log::Info("<color=yellow>[动画节点]</color> 不等待动画完成，立即进入下一节点");
    Log::Info("<color=cyan>[动画节点]</color> 等待动画完成...");
    co_await Until([this] { return currentState == AnimationState::Completed; });
}

void AnimationNode::Play(std::string_view logPattern) {
    if (!animationData) return Log::Warning("<color=yellow>[动画节点]</color> 无法播放动画，数据容器为空");
    if (currentState == AnimationState::Playing) return Log::Warning("<color=yellow>[动画节点]</color> 动画已在播放中");
    Log::Info(logPattern, animationData->animationName);
    // Set before the call: if the animation finished within it, setting Playing afterwards would
    // overwrite Completed and the wait in PlayInTurn would not end.
    currentState = AnimationState::Playing;
    animationData->ExecuteAnimation(WhileAlive([this] { OnAnimationComplete(); }));
}

void AnimationNode::OnAnimationComplete() {
    Log::Info("<color=green>[动画节点]</color> 动画播放完成: {0}", animationData->animationName);
    currentState = AnimationState::Completed;
}

void AnimationNode::Interrupt() {
    // In the states Idle and Completed there is nothing to stop.
    if (currentState == AnimationState::Playing || currentState == AnimationState::Paused) StopAnimation();
}

void AnimationNode::PlayAnimation() {
    Play("<color=green>[动画节点]</color> 手动播放动画: {0}");
}

void AnimationNode::StopAnimation() {
    // Control would return without a word on missing data; this check adds the warning.
    if (!animationData) return Log::Warning("<color=yellow>[动画节点]</color> 无法停止动画，数据容器为空");
    Control(&AnimationDataContainer::StopAnimation, AnimationState::Idle,
            "<color=orange>[动画节点]</color> 停止动画: {0}");
}

void AnimationNode::PauseAnimation() {
    Control(&AnimationDataContainer::PauseAnimation, AnimationState::Paused,
            "<color=yellow>[动画节点]</color> 暂停动画: {0}");
}

void AnimationNode::ResumeAnimation() {
    Control(&AnimationDataContainer::ResumeAnimation, AnimationState::Playing,
            "<color=cyan>[动画节点]</color> 恢复动画: {0}");
}

void AnimationNode::ResetAnimation() {
    Control(&AnimationDataContainer::ResetAnimation, AnimationState::Idle,
            "<color=cyan>[动画节点]</color> 重置动画: {0}");
}

// One path for the four controls, with the operation passed as a member pointer. Without data the
// state stays as it was and nothing is logged.
void AnimationNode::Control(void (AnimationDataContainer::*operation)(), AnimationState state,
                            std::string_view logPattern) {
    if (!animationData) return;
    (*animationData.*operation)();
    currentState = state;
    Log::Info(logPattern, animationData->animationName);
}

// Collects every problem so that one warning shows them all. It changes nothing and does not keep
// the node from running.
void AnimationNode::ValidateNode() const {
    std::vector<std::string> problems;
    if (!animationData) problems.emplace_back("动画数据容器未设置");
    if (delayBeforePlay < 0) problems.emplace_back("延迟时间不能为负数");
    if (problems.empty()) return Log::Info("<color=green>[动画节点]</color> 节点 {0} 配置正确", nodeName);
    Log::Warning("<color=yellow>[动画节点]</color> 节点 {0} 配置问题:\n{1}", nodeName, Join(problems, "\n"));
}

}  // namespace afterhours
