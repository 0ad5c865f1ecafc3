#include "game/story/effects/AnimationDataContainer.h"

#include "engine/core/Log.h"

namespace afterhours {

void AnimationDataContainer::Describe(Fields& fields) {
    fields("animationName", animationName)("description", description)("duration", duration);
    fields("autoPlay", autoPlay)("autoNext", autoNext);
}

void AnimationDataContainer::PauseAnimation() {
    Log::Info("<color=yellow>[动画]</color> {0} 暂停功能未实现", animationName);
}

void AnimationDataContainer::ResumeAnimation() {
    Log::Info("<color=yellow>[动画]</color> {0} 恢复功能未实现", animationName);
}

void AnimationDataContainer::ResetAnimation() {
    Log::Info("<color=cyan>[动画]</color> {0} 重置到初始状态", animationName);
}

}  // namespace afterhours
