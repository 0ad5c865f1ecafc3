#pragma once

#include "engine/core/Routine.h"
#include "game/story/effects/AnimationDataContainer.h"

namespace afterhours {

class AudioClip;
class AudioSource;

// A sound that a story waits for, with fades at both ends. A looping one calls back once it has faded in.
class AudioAnimationData final : public AnimationDataContainer {
public:
    void Describe(Fields& fields) override;
    void ExecuteAnimation(Callback onComplete) override;
    void StopAnimation() override;
    void PauseAnimation() override;
    void ResumeAnimation() override;
    void ResetAnimation() override;

    Ref<AudioClip> audioClip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float fadeInTime = 0;
    float fadeOutTime = 0;

private:
    Routine Play(Callback onComplete);

    Ref<AudioSource> audioSource;  // It goes with the scene of its first run.
    RoutineHandle playCoroutine;
};

}  // namespace afterhours
