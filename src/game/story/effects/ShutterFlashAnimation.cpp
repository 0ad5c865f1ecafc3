/*
 * Flashes a coloured image over the frontmost story canvas. ExecuteAnimation adds the image with
 * no alpha and plays one tween on it: up to flashIntensity, a wait, then down to 0. The image
 * exists only for the run, and Restore destroys it whether the tween ends or is stopped.
 */
#include "game/story/effects/ShutterFlashAnimation.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/shell/Covers.h"

namespace afterhours {

void ShutterFlashAnimation::Describe(Fields& fields) {
    AnimationDataContainer::Describe(fields);
    fields("flashIntensity", flashIntensity)("fadeInRatio", fadeInRatio)("holdRatio", holdRatio);
    fields("fadeOutRatio", fadeOutRatio)("flashColor", flashColor)("animationCurve", animationCurve);
}

void ShutterFlashAnimation::ExecuteAnimation(Callback onComplete) {
    StopAnimation();
    const std::vector<Canvas*> canvases = StoryCanvases();
    if (canvases.empty()) {
        Log::Error("<color=red>[动画错误]</color> {0} 无法找到目标Canvas", animationName);
        return Notify(onComplete);
    }
    flashImage = &AddCoverImage(canvases.back(), "ShutterFlash_" + animationName, flashColor.WithAlpha(0));
    // Input goes through to whatever the flash covers.
    flashImage->catchesPointer = false;
    // With a duration of 2 and the default ratios this is 0.6 s up, 0.2 s held and 1.2 s down.
    Play(FadeTo(flashIntensity, fadeInRatio).Wait(duration * holdRatio).Then(FadeTo(0, fadeOutRatio)),
         std::move(onComplete));
    Log::Info("<color=cyan>[动画]</color> {0} 开始执行", animationName);
}

Tween ShutterFlashAnimation::FadeTo(float alpha, float ratio) const {
    // A step of zero or negative length becomes an empty tween.
    if (duration * ratio <= 0) return {};
    return Tween::To(flashImage, flashImage->color.a, alpha, duration * ratio).EasedBy(animationCurve);
}

void ShutterFlashAnimation::Restore() {
    // The reference is emptied at the same time, so a later stop doesn't destroy the image twice.
    Destroy(std::exchange(flashImage, nullptr));
}

void ShutterFlashAnimation::ValidateTimeRatios() const {
    const float total = fadeInRatio + holdRatio + fadeOutRatio;
    if (Approximately(total, 1)) return Log::Info("<color=green>[验证]</color> 时间比例设置正确: {0:F2}", total);
    Log::Warning("<color=yellow>[验证]</color> 时间比例总和不等于1: {0:F2}", total);
}

void ShutterFlashAnimation::PreviewEffect() const {
    Log::Info("{0}\n总时长: {1:F2}s\n淡入: {2:F2}s\n保持: {3:F2}s\n淡出: {4:F2}s\n闪光强度: {5:F2}\n闪光颜色: {6}",
              animationName, duration, duration * fadeInRatio, duration * holdRatio, duration * fadeOutRatio,
              flashIntensity, flashColor.HexRgba());
}

}  // namespace afterhours
