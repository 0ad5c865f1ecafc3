#pragma once

#include <string>

#include "game/story/BaseNodeComponent.h"
#include "game/story/effects/AnimationState.h"

namespace afterhours {

class AnimationDataContainer;

// Plays a presentation effect, and as a rule holds the story until that has ended.
class AnimationNodeComponent final : public BaseNodeComponent {
public:
    void Describe(Fields& fields) override;
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return {0.9f, 0.5f, 0.2f}; }

    Routine PlayAnimationCoroutine();
    void PlayAnimation();
    void StopAnimation();
    void PauseAnimation();
    void ResumeAnimation();
    AnimationState CurrentState() const { return currentState; }

    Ref<AnimationDataContainer> animationData;
    bool waitForCompletion = true;
    float delayBeforePlay = 0;
    bool playOnEnter = true;
    std::string animationDescription;
    std::string animationDataName;  // As the script names it; only `animationData` is played.

private:
    std::string DefaultName() const override { return "动画节点"; }
    void SetDefaultAutoProgress() override { autoProgress = true; }

    AnimationState currentState = AnimationState::Idle;
};

}  // namespace afterhours
