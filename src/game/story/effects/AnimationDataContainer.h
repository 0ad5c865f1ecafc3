#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace afterhours {

// A presentation effect that a story plays between its lines. The asset holds the state of its run, so it plays one
// run at a time.
class AnimationDataContainer : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // Ends any earlier run. Calls back exactly once: at the run's end, or at once if the effect cannot run.
    virtual void ExecuteAnimation(Callback onComplete) = 0;
    // Ends the run without calling back, and restores what it changed.
    virtual void StopAnimation() = 0;
    virtual void PauseAnimation();
    virtual void ResumeAnimation();
    virtual void ResetAnimation();

    std::string animationName = "新建动画";
    std::string description;
    float duration = 1;
    bool autoPlay = true;
    bool autoNext = true;
};

}  // namespace afterhours
