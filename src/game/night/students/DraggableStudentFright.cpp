// A portrait while its spot is searched, and once it is found.

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/night/students/DraggableStudent.h"

namespace afterhours {
namespace {

constexpr float VerticalAmplitude = 0.25f;
constexpr float VerticalFrequency = 1.37f;
constexpr float ShortestFlight = 0.01f;

}  // namespace

void DraggableStudent::StartTrembling() {
    // The old routine has to restore the picture before the new one records its resting pose.
    StopTrembling();
    if (trembleVisual && Owner().IsActive()) tremble = StartRoutine(Tremble());
}

void DraggableStudent::StopTrembling() {
    tremble.Stop();
}

Routine DraggableStudent::Tremble() {
    const Ref<Transform> picture = trembleVisual;
    const RestPose rest = RestPose::Of(*picture);
    // Runs when the routine ends or is stopped, so StopTrembling needs no reset of its own. The
    // picture may be gone by then.
    const ScopeGuard settle([=] {
        if (picture) rest.ApplyTo(*picture);
    });
    for (float time = Time::Delta(); picture; time += Time::Delta()) {
        const float angle = 2 * Pi * time * trembleFrequency;
        // With an amplitude of 3.5 the picture swings 3.5 units sideways but only 0.875 up and
        // down, at a different rate, so it does not just slide along a line.
        const Vec2 swing{std::sin(angle), VerticalAmplitude * std::sin(VerticalFrequency * angle)};
        const float pulse = std::max(0.f, trembleScalePulse) * swing.x;
        picture->anchoredPosition = rest.position + swing * trembleAmplitude;
        picture->scale = rest.scale + Vec2{pulse, pulse};
        co_await NextFrame();
    }
}

void DraggableStudent::PrepareForCaughtAnimation() {
    StopTrembling();
    SetDraggableState(false);
    ClearHover();
    SetBlocksPointer(false);
    if (canvasGroup) canvasGroup->interactable = false;
    // Has to follow the lock above: a drag that it cancels can put the portrait back into its old
    // spot.
    LeaveSpot();
}

Routine DraggableStudent::PlayCaughtFlyOut(Ref<Canvas> canvas, Vec2 target, float duration, float arcHeight,
                                           float spinDegrees, Curve curve) {
    PrepareForCaughtAnimation();
    if (canvas) Owner().SetParent(canvas, Keep::World);
    if (curve.keys.empty()) curve = Curve::Linear();

    const Ref<Transform> body = &GetTransform();
    const Vec2 start = body->Position();
    // This is a control point, which the curve does not reach: an arc height of 100 lifts the
    // middle of the flight by 50.
    const Vec2 peak = (start + target) / 2 + Vec2{0, arcHeight};
    const float startAngle = body->rotation;
    // The captured locals live in this routine's frame, which lasts while it awaits the animation.
    const auto step = [&](float t) {
        if (!body) return;
        const float along = curve.Evaluate(t);
        // The last step sets the exact end, even if the curve does not finish at 1.
        body->SetPosition(t < 1 ? QuadraticBezier(start, peak, target, along) : target);
        body->rotation = t < 1 ? LerpAngle(startAngle, startAngle + spinDegrees, along) : startAngle + spinDegrees;
    };
    co_await Animate(std::max(duration, ShortestFlight), step);
}

}  // namespace afterhours
