#pragma once

#include "engine/core/Curve.h"
#include "game/novel/screens/NovelScreen.h"

namespace afterhours {

// What a match asks of its canvas besides the HUD: the banner for winning the opening rounds, and the desktop's hint.
class NovelMatchEffects final : public NovelScreen {
public:
    void Describe(Fields& fields) override;

    // The caller runs it, so it ends with the match.
    Routine ShowThreeWinsEffect();
    bool IsShowingThreeWinsEffect() const { return isShowingThreeWinsEffect; }
    void InitializeGameEffects();
    void InitializeThreeWinsEffect();
    void ResetGameEffects();
    void HandlePlatformSpecificObjects() const;

private:
    Routine ScaleEffect(float from, float to) const;

    Ref<SceneObject> threeWinsEffectObject;
    float effectDisplayTime = 3;
    float scaleAnimationDuration = 0.5f;
    Curve scaleCurve = Curve::EaseInOut();
    Ref<SceneObject> pcObject;

    bool isShowingThreeWinsEffect = false;
};

}  // namespace afterhours
