#pragma once

#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "game/story/effects/AnimationDataContainer.h"

namespace afterhours {

class Graphic;
class IDialogueBox;

enum class AnimationPhase { Idle, FadingToTarget, Holding, FadingBack, Completed };

// Tints the visual novel's dialogue box and picture to one colour, holds it, and fades back.
class ColorFadeAnimationData final : public AnimationDataContainer {
public:
    void Describe(Fields& fields) override;
    void ExecuteAnimation(Callback onComplete) override;
    void StopAnimation() override;
    void PauseAnimation() override;
    void ResumeAnimation() override;
    void ResetAnimation() override;

    // Called whenever a run reaches the target colour.
    void SetFadeToBlackCallback(Callback callback) { fadeToBlackCallback = std::move(callback); }
    void SetToTargetColorImmediately();
    void RestoreOriginalColorImmediately();
    AnimationPhase CurrentPhase() const { return currentPhase; }

    Color targetColor = Color::Black;
    float fadeToTargetDuration = 1;
    float holdDuration = 0.5f;
    float fadeBackDuration = 1;
    bool affectSpeakerText = true;
    bool affectDialogueText = true;
    bool affectCharacterImage = true;
    bool affectDialoguePanel = false;

private:
    struct OriginalColor {
        Ref<Graphic> graphic;
        Color color;
    };

    Routine Fade(Callback onComplete);
    void StoreOriginalColors(const IDialogueBox& box);
    // From the original colours at 0 to the target at 1.
    void Blend(float t) const;

    AnimationPhase currentPhase = AnimationPhase::Idle;
    std::vector<OriginalColor> originalColors;
    RoutineHandle animationCoroutine;
    Callback fadeToBlackCallback;
};

}  // namespace afterhours
