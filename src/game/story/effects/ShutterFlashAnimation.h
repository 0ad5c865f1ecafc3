#pragma once

#include "game/story/effects/CanvasAnimation.h"

namespace afterhours {

class Image;

// A camera's flash over the whole screen: rise, hold and fall take their shares of the duration as they stand.
class ShutterFlashAnimation final : public CanvasAnimation {
public:
    void Describe(Fields& fields) override;
    void ExecuteAnimation(Callback onComplete) override;

    void ValidateTimeRatios() const;
    void PreviewEffect() const;

    float flashIntensity = 0.95f;
    float fadeInRatio = 0.3f;
    float holdRatio = 0.1f;
    float fadeOutRatio = 0.6f;
    Color flashColor = Color::White;
    Curve animationCurve = Curve::EaseInOut();

private:
    void Restore() override;
    Tween FadeTo(float alpha, float ratio) const;

    Ref<Image> flashImage;
};

}  // namespace afterhours
