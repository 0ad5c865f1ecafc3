/*
 * Declares a story node that holds one animation container and an AnimationState, with commands
 * that can be called from outside as well as through the node's own run.
 */
#pragma once

#include "game/novel/graph/BaseNode.h"
#include "game/story/effects/AnimationState.h"

namespace afterhours {

class AnimationDataContainer;

// Plays a presentation effect, and as a rule waits for its end.
class AnimationNode final : public BaseNode {
public:
    Routine ExecuteNode() override;
    void Interrupt() override;
    Color GetNodeColor() const override { return {0.9f, 0.5f, 0.2f}; }

    void PlayAnimation();
    void StopAnimation();
    void PauseAnimation();
    void ResumeAnimation();
    void ResetAnimation();
    AnimationState CurrentState() const { return currentState; }
    // Only logs.
    void ValidateNode() const;

    Ref<AnimationDataContainer> animationData;
    bool waitForCompletion = true;
    float delayBeforePlay = 0;
    bool playOnEnter = true;

private:
    void SetDefaultAutoProgress() override { autoProgress = true; }
    Routine PlayInTurn();
    void Play(std::string_view logPattern);
    void OnAnimationComplete();
    // The operation is a pointer to a member function of the container, so one helper can carry
    // out different commands, each passed with its own state and log pattern.
    void Control(void (AnimationDataContainer::*operation)(), AnimationState state, std::string_view logPattern);

    AnimationState currentState = AnimationState::Idle;
};

}  // namespace afterhours
