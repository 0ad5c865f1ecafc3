#pragma once

#include <vector>

#include "engine/core/Tween.h"
#include "game/story/effects/AnimationDataContainer.h"

namespace afterhours {

class Canvas;

// The base of the effects that play one tween on a canvas.
class CanvasAnimation : public AnimationDataContainer {
public:
    void StopAnimation() final;
    void PauseAnimation() final;
    void ResumeAnimation() final;
    void ResetAnimation() final;

protected:
    // The active screen canvases, back to front: those of the story's own scene if it has any, never the HUD's or a
    // cover's then.
    static std::vector<Canvas*> StoryCanvases();

    // Takes back whatever the run has done to the canvas.
    virtual void Restore() = 0;
    void Play(Tween tween, Callback onComplete);

private:
    TweenHandle sequence;
};

}  // namespace afterhours
