#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class CanvasGroup;

// A speech bubble in the world: it pops out of one object, follows another while it rises and fades, and is gone.
class WorldTextPop final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnLateUpdate() override;

    void Play(Transform& startTarget, Transform* followTarget, Vec2 finalWorldOffset);

private:
    // Remembers the place, for when the object is gone.
    struct Anchor {
        Vec2 Position() const;

        Ref<Transform> target;
        Vec2 fallback;
    };

    Routine PopAndFade();

    Ref<CanvasGroup> canvasGroup;
    float popDuration = 0.28f;
    Curve popScaleCurve{{{0, 0}, {0.62f, 1.2f}, {1, 1}}};
    Curve popMoveCurve = Curve::EaseInOut();
    float stayDuration = 0.55f;
    float fadeDuration = 0.25f;
    float riseDistance = 0.35f;
    bool faceCamera = true;

    Anchor start;
    Anchor follow;
    Vec2 offset;
    Vec2 originalScale{1, 1};
    float moveProgress = 0;
    float currentRise = 0;
    RoutineHandle playRoutine;
};

}  // namespace afterhours
