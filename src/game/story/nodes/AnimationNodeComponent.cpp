/*
 * Runs an effect and tracks it in `currentState`, which links the starting code to the waiting
 * code. ExecuteNode awaits PlayAnimationCoroutine, which starts the effect and then polls the
 * state until the effect's callback sets it to Completed. The other controls pass the request to
 * the effect and record the matching state.
 */
#include "game/story/nodes/AnimationNodeComponent.h"

#include "engine/core/Log.h"
#include "game/story/effects/AnimationDataContainer.h"

namespace afterhours {

void AnimationNodeComponent::Describe(Fields& fields) {
    BaseNodeComponent::Describe(fields);
    fields("animationData", animationData)("waitForCompletion", waitForCompletion)("delayBeforePlay", delayBeforePlay);
    fields("playOnEnter", playOnEnter)("animationDescription", animationDescription);
    fields("animationDataName", animationDataName);
}

Routine AnimationNodeComponent::ExecuteNode() {
    Log::Info("<color=cyan>[AnimationNodeComponent]</color> 执行动画节点: {0}", nodeName);
    // A state left at Playing by an earlier run would make PlayAnimationCoroutine refuse to start.
    currentState = AnimationState::Idle;
    if (!animationData) {
        Log::Warning("<color=yellow>[AnimationNodeComponent]</color> 节点 {0} 的动画数据为空，直接完成", nodeName);
    } else if (playOnEnter) {
        if (delayBeforePlay > 0) co_await Seconds(delayBeforePlay);
        co_await PlayAnimationCoroutine();
    }
    currentState = AnimationState::Completed;
    OnNodeComplete();
}

Routine AnimationNodeComponent::PlayAnimationCoroutine() {
    if (currentState == AnimationState::Playing)
        co_return Log::Warning("<color=yellow>[AnimationNodeComponent]</color> 动画已在播放中");
    PlayAnimation();
    // Without waiting, the state says Completed while the effect may still run. Without data
    // nothing was started, so no callback would ever end the wait below.
    if (!waitForCompletion || !animationData) currentState = AnimationState::Completed;
    co_await Until([this] { return currentState == AnimationState::Completed; });
}

void AnimationNodeComponent::PlayAnimation() {
    if (!animationData || currentState == AnimationState::Playing) return;
    // Set before the effect starts, so that a callback made during that call is not overwritten by
    // Playing.
    currentState = AnimationState::Playing;
    animationData->ExecuteAnimation(WhileAlive([this] { currentState = AnimationState::Completed; }));
}

void AnimationNodeComponent::StopAnimation() {
    if (!animationData) return;
    animationData->StopAnimation();
    currentState = AnimationState::Idle;
}

void AnimationNodeComponent::PauseAnimation() {
    if (!animationData) return;
    animationData->PauseAnimation();
    // Paused is not Completed, so a waiting PlayAnimationCoroutine goes on holding the story.
    currentState = AnimationState::Paused;
}

void AnimationNodeComponent::ResumeAnimation() {
    if (!animationData) return;
    animationData->ResumeAnimation();
    currentState = AnimationState::Playing;
}

}  // namespace afterhours
