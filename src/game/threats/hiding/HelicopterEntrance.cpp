/*
 * Drives the helicopter's root along a curve of three points, with one routine at a time. Each
 * manoeuvre goes through Start, which ends the previous motion and its rotor sound before it
 * begins the next. The rotor turns on its own in OnUpdate, whether or not a manoeuvre runs.
 */
#include "game/threats/hiding/HelicopterEntrance.h"

#include "engine/core/Ease.h"
#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "game/night/students/DraggableStudent.h"
#include "game/settings/AudioManager.h"

namespace afterhours {
namespace {

constexpr float FullTurn = 360;
// Compared with a squared length, so it stands for a length of 0.01.
constexpr float ShortestSquaredTangent = 1e-4f;

}  // namespace

void HelicopterEntrance::Describe(Fields& fields) {
    fields("helicopterRoot", helicopterRoot)("rotor", rotor)("rotorSpeed", rotorSpeed);
    fields("startPosition", startPosition)("cornerPosition", cornerPosition)("endPosition", endPosition);
    fields("spriteAngleOffset", spriteAngleOffset)("isSideView", isSideView);
    fields("moveDuration", moveDuration)("flyBackDuration", flyBackDuration)("crashDuration", crashDuration);
    fields("crashEndScale", crashEndScale)("crashRotations", crashRotations);
    fields("rotorSound", rotorSound)("crashSound", crashSound)("soundVolume", soundVolume);
}

void HelicopterEntrance::OnUpdate() {
    // At -1500 degrees a second, a frame of 0.02 seconds turns the rotor by -30; wrapping keeps
    // the angle from growing without end.
    if (rotor) rotor->rotation = Repeat(rotor->rotation + rotorSpeed * Time::Delta(), FullTurn);
}

void HelicopterEntrance::PlayEntranceForHideSequence() {
    PlayEntranceAnimationOnly();
    // Comes after the motion has started, because Start would stop the sound again.
    if (helicopterRoot) rotorSource = AudioManager::PlaySFX(rotorSound, soundVolume);
}

void HelicopterEntrance::PlayCrashAnimation() {
    Start(Crash());
    AudioManager::PlaySFX(crashSound, soundVolume);
}

void HelicopterEntrance::StopAllHelicopterMotion() {
    // The source belongs to a pool, and may have gone on to another sound.
    if (rotorSource && rotorSource->clip == rotorSound) rotorSource->Stop();
    rotorSource = nullptr;
    animation.Stop();
}

void HelicopterEntrance::AttachPassengersPreserveWorldPosition(const std::vector<DraggableStudent*>& passengers) const {
    if (!helicopterRoot) return;
    for (DraggableStudent* passenger : passengers) passenger->Owner().SetParent(helicopterRoot, Keep::World);
}

void HelicopterEntrance::Start(Routine manoeuvre) {
    StopAllHelicopterMotion();
    if (helicopterRoot) animation = StartRoutine(std::move(manoeuvre));
}

Routine HelicopterEntrance::FlyIn() {
    SnapToEntranceStartPose();
    co_await Animate(moveDuration, [this](float t) { PlaceAt(Eased(Ease::OutCubic, t), Course::Inward); });
    SnapToIdlePose();
}

Routine HelicopterEntrance::FlyBack() {
    co_await Animate(flyBackDuration, [this](float t) { PlaceAt(1 - SmoothStep(t), Course::Outward); });
    // The snap places it with the inward course, which undoes the mirroring and the heading of the
    // way back.
    SnapToEntranceStartPose();
}

Routine HelicopterEntrance::Crash() {
    // The pose at the start is captured, so each frame is worked out from it and not from the
    // frame before. Halfway, with the defaults, the scale is 0.55 of it and the turn 0.25 * 3 *
    // 360 = 270 degrees.
    const auto tumble = [this, scale = helicopterRoot->scale, rotation = helicopterRoot->rotation](float t) {
        helicopterRoot->scale = scale * Lerp(1.f, crashEndScale, t);
        helicopterRoot->rotation = rotation + t * t * crashRotations * FullTurn;
    };
    co_await Animate(crashDuration, tumble);
}

void HelicopterEntrance::SnapTo(float along) {
    if (!helicopterRoot) return;
    // Set first, because PlaceAt leaves the rotation alone where the curve has no clear direction.
    helicopterRoot->rotation = spriteAngleOffset;
    PlaceAt(along, Course::Inward);
}

void HelicopterEntrance::PlaceAt(float along, Course course) {
    const bool outward = course == Course::Outward;
    helicopterRoot->anchoredPosition = QuadraticBezier(startPosition, cornerPosition, endPosition, along);
    helicopterRoot->scale = {1, outward && isSideView ? -1.f : 1.f};

    // The curve's derivative, negated for the way back so that the nose leads. From (800, -500)
    // towards (800, 0) it points up at the start, which gives 90 degrees inward and -90 outward,
    // before the sprite's offset.
    const Vec2 tangent = Lerp(cornerPosition - startPosition, endPosition - cornerPosition, along) * (outward ? -2 : 2);
    if (tangent.SquaredLength() <= ShortestSquaredTangent) return;
    helicopterRoot->rotation = std::atan2(tangent.y, tangent.x) * RadiansToDegrees + spriteAngleOffset;
}

}  // namespace afterhours
