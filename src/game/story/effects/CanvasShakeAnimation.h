/*
 * Declares a canvas effect that shakes child elements, with its settings as public fields and its
 * state for one run private. ExecuteAnimation fills childrenShakeData through Collect and builds
 * the tweens from it with ShakeOf; Restore uses the same records to undo the run. The list is
 * empty whenever no run is in progress.
 */
#pragma once

#include <vector>

#include "game/story/effects/CanvasAnimation.h"

namespace afterhours {

class Transform;

enum class ChildShakeType { Position, Rotation, Scale, PositionAndRotation };
enum class ComponentFilterType { Image, Text, Button, AllUI };

// Shakes every element of a canvas, each with a strength and a direction of its own.
class CanvasShakeAnimation final : public CanvasAnimation {
public:
    void Describe(Fields& fields) override;
    void ExecuteAnimation(Callback onComplete) override;

    void TestChildrenShake();
    void PreviewShakeInfo() const;

    // Each element draws one strength between these two, and ShakeOf scales it down for rotation
    // and scale.
    float minShakeStrength = 5;
    float maxShakeStrength = 20;
    int shakeVibrato = 10;
    float shakeRandomness = 0.5f;
    bool fadeOut = true;
    float randomDirectionRange = 360;
    ChildShakeType shakeType = ChildShakeType::Position;
    bool includeInactiveChildren = false;
    // While this is false, filterType has no effect.
    bool useComponentFilter = false;
    ComponentFilterType filterType = ComponentFilterType::Image;
    Ref<Canvas> targetCanvas;  // None: the story's hindmost.

private:
    struct ChildShakeData {
        void RestoreOriginalState() const;

        Ref<Transform> rectTransform;
        Vec2 originalPosition;
        float originalRotation = 0;
        Vec2 originalScale;
        float randomStrength = 0;
        Vec2 randomDirection;
    };

    void Restore() override;
    void Collect(const Canvas& canvas);
    bool PassesFilter(const SceneObject& element) const;
    Tween ShakeOf(const ChildShakeData& child) const;

    std::vector<ChildShakeData> childrenShakeData;
};

}  // namespace afterhours
