/*
 * Shakes the elements below a canvas for one duration and then puts them back. ExecuteAnimation
 * stops the former run, picks the target canvas or the hindmost story canvas, and has Collect
 * record each element's pose with a strength and direction drawn for it. ShakeOf turns each record
 * into a tween, all joined to run at once through the base class's Play. The records double as the
 * undo list: Restore writes the poses back and empties it, so Collect must start from a restored
 * canvas.
 */
#include "game/story/effects/CanvasShakeAnimation.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace afterhours {
namespace {

// Shares of an element's strength.
constexpr float RotationShare = 0.5f;
// A strength of 20 becomes a scale shake of 0.2 on both axes.
constexpr float ScaleShare = 0.01f;
// Used when position and rotation shake together: strength 20 gives an offset of 14 and a rotation
// of 6.
constexpr float MixedPositionShare = 0.7f;
constexpr float MixedRotationShare = 0.3f;

}  // namespace

void CanvasShakeAnimation::Describe(Fields& fields) {
    AnimationDataContainer::Describe(fields);
    fields("minShakeStrength", minShakeStrength)("maxShakeStrength", maxShakeStrength)("shakeVibrato", shakeVibrato);
    fields("shakeRandomness", shakeRandomness)("fadeOut", fadeOut)("randomDirectionRange", randomDirectionRange);
    fields("shakeType", shakeType)("includeInactiveChildren", includeInactiveChildren);
    fields("useComponentFilter", useComponentFilter)("filterType", filterType);
}

void CanvasShakeAnimation::ExecuteAnimation(Callback onComplete) {
    // Restores the poses first; otherwise Collect would record elements in mid-shake as originals
    // and append to the old records.
    StopAnimation();
    const std::vector<Canvas*> canvases = targetCanvas ? std::vector{targetCanvas.Get()} : StoryCanvases();
    if (canvases.empty()) {
        Log::Error("<color=red>[动画错误]</color> {0} 无法找到目标画布", animationName);
        // Completion is still reported when there is no canvas, so a caller waiting for it goes
        // on.
        return Notify(onComplete);
    }
    Collect(*canvases.front());
    if (childrenShakeData.empty()) {
        Log::Warning("<color=yellow>[动画警告]</color> {0} 画布中没有找到可抖动的子物体", animationName);
        return Notify(onComplete);
    }
    Tween masterSequence;
    for (const ChildShakeData& child : childrenShakeData) masterSequence.Join(ShakeOf(child));
    Play(masterSequence, std::move(onComplete));
    Log::Info("<color=cyan>[动画]</color> {0} 开始执行 - 画布: {1}, 子物体数量: {2}", animationName,
              canvases.front()->ObjectName(), childrenShakeData.size());
}

void CanvasShakeAnimation::Collect(const Canvas& canvas) {
    const Inactive inactive = includeInactiveChildren ? Inactive::Include : Inactive::Skip;
    for (Transform* element : canvas.Owner().GetAllInChildren<Transform>(inactive)) {
        // The canvas's own transform is left out, so only what lies below it moves.
        if (element == &canvas.GetTransform() || !PassesFilter(element->Owner())) continue;
        const float strength = Random::Range(minShakeStrength, maxShakeStrength);
        // A vector as long as the strength, turned by an angle between 0 and the range; a range of
        // 0 sends every element along positive x.
        const Vec2 direction = Vec2{strength, 0}.Rotated(Random::Range(0.f, randomDirectionRange));
        childrenShakeData.push_back(
            {element, element->anchoredPosition, element->rotation, element->scale, strength, direction});
    }
}

bool CanvasShakeAnimation::PassesFilter(const SceneObject& element) const {
    if (!useComponentFilter) return true;
    switch (filterType) {
        case ComponentFilterType::Image: return element.Get<Image>();
        case ComponentFilterType::Text: return element.Get<Label>();
        case ComponentFilterType::Button: return element.Get<Button>();
        case ComponentFilterType::AllUI: break;
    }
    // AllUI accepts whatever has a Graphic.
    return element.Get<Graphic>();
}

Tween CanvasShakeAnimation::ShakeOf(const ChildShakeData& child) const {
    Transform& element = *child.rectTransform;
    const auto shake = [&](auto& field, auto strength) {
        return Tween::Shake(&element, field, strength, duration, {shakeVibrato, shakeRandomness, fadeOut});
    };
    switch (shakeType) {
        case ChildShakeType::Position: return shake(element.anchoredPosition, child.randomDirection);
        case ChildShakeType::Rotation: return shake(element.rotation, child.randomStrength * RotationShare);
        case ChildShakeType::Scale: return shake(element.scale, Vec2{ScaleShare, ScaleShare} * child.randomStrength);
        case ChildShakeType::PositionAndRotation: break;
    }
    return shake(element.anchoredPosition, child.randomDirection * MixedPositionShare)
        .Join(shake(element.rotation, child.randomStrength * MixedRotationShare));
}

void CanvasShakeAnimation::Restore() {
    // The list is emptied as it is taken, so a second call, such as StopAnimation after a finished
    // run, changes nothing.
    for (const ChildShakeData& child : std::exchange(childrenShakeData, {})) child.RestoreOriginalState();
}

void CanvasShakeAnimation::ChildShakeData::RestoreOriginalState() const {
    // An element may be gone by the time the run ends.
    if (!rectTransform) return;
    rectTransform->anchoredPosition = originalPosition;
    rectTransform->rotation = originalRotation;
    rectTransform->scale = originalScale;
}

void CanvasShakeAnimation::TestChildrenShake() {
    ExecuteAnimation([this] { Log::Info("<color=green>[测试]</color> {0} 子物体抖动测试完成", animationName); });
}

void CanvasShakeAnimation::PreviewShakeInfo() const {
    Log::Info("<color=cyan>[预览]</color> {0}\n类型: {1}\n时长: {2:F2}s\n强度: {3} - {4}\n频率: {5}\n方向范围: {6}",
              animationName, shakeType, duration, minShakeStrength, maxShakeStrength, shakeVibrato,
              randomDirectionRange);
}

}  // namespace afterhours
