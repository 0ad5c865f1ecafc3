/*
 * Writes a clamped affection value into a label, with size and colour that follow the value, and
 * shakes, turns and pulses a transform while the value is at its top. SetValue and Hide both pass
 * through SetAtMaximum, which switches the hearts and puts the transform back in its resting pose
 * below the top. OnLateUpdate works from that stored pose, so FindParts has to record it before
 * any motion starts.
 */
#include "game/night/students/AffectionTextEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "game/night/students/HeartSpawner.h"

namespace afterhours {
namespace {

// Keeps the top above the minimum, so that SetValue has a range to interpolate over even if both
// limits are equal.
constexpr float SmallestRange = 0.01f;
constexpr float Tolerance = 0.001f;

// From -1 to 1.
float Jitter(float x, float y) {
    return 2 * Random::Noise(x, y) - 1;
}

}  // namespace

void AffectionTextEffect::Describe(Fields& fields) {
    fields("targetText", targetText)("animatedRect", animatedRect);
    fields("maximumAffectionHeartSpawner", maximumAffectionHeartSpawner);
    fields("minimumAffection", minimumAffection)("colorSplitAffection", colorSplitAffection);
    fields("maximumAffection", maximumAffection)("lowAffectionColor", lowAffectionColor);
    fields("highAffectionColor", highAffectionColor)("maximumAffectionColor", maximumAffectionColor);
    fields("minimumFontSize", minimumFontSize)("maximumFontSize", maximumFontSize)("fontSizeCurve", fontSizeCurve);
    fields("shakeAmount", shakeAmount)("shakeFrequency", shakeFrequency)("rotationAmount", rotationAmount);
    fields("pulseAmount", pulseAmount)("pulseFrequency", pulseFrequency);
}

void AffectionTextEffect::OnCreated() {
    FindParts();
    SetAtMaximum(isMaximumAffection);
}

void AffectionTextEffect::OnDisabled() {
    // After the component is enabled again, the number stays still until SetValue finds the top
    // once more.
    isMaximumAffection = false;
    Settle();
}

void AffectionTextEffect::FindParts() {
    if (!targetText) targetText = Owner().GetInChildren<Label>(Inactive::Include);
    if (!animatedRect && targetText) animatedRect = &targetText->GetTransform();
    // Taken once, before the first shake. A pose taken during the motion would be displaced, and
    // each return to rest would keep that offset.
    if (animatedRect && !rest) rest = RestPose::Of(*animatedRect);
}

void AffectionTextEffect::SetValue(float affection) {
    FindParts();
    // With limits of 0 and 100 a value of 120 becomes 100, and from 99.999 up it counts as the
    // top.
    const float top = std::max(maximumAffection, minimumAffection + SmallestRange);
    currentAffection = Clamp(affection, minimumAffection, top);
    SetAtMaximum(currentAffection >= top - Tolerance);
    if (!targetText) return;

    // A value of 50 between 0 and 100 gives 0.5 on a linear curve, so sizes 28 and 48 result in
    // 38.
    const float growth = fontSizeCurve.Evaluate(InverseLerp(minimumAffection, top, currentAffection));
    const Color belowTop = currentAffection <= colorSplitAffection ? lowAffectionColor : highAffectionColor;
    targetText->text = Format("{0:0}", currentAffection);
    targetText->minSize = 0;
    targetText->size = Lerp(minimumFontSize, maximumFontSize, growth);
    targetText->color = isMaximumAffection ? maximumAffectionColor : belowTop;
}

void AffectionTextEffect::Hide() {
    FindParts();
    currentAffection = 0;
    if (targetText) targetText->text.clear();
    SetAtMaximum(false);
}

void AffectionTextEffect::SetAtMaximum(bool atMaximum) {
    isMaximumAffection = atMaximum;
    if (!atMaximum) Settle();
    // Switching off a spawner on this same object would take the number with it, so its state is
    // left alone there.
    if (maximumAffectionHeartSpawner && &maximumAffectionHeartSpawner->Owner() == &Owner()) {
        return Log::Warning(
            "[AffectionTextEffect] HeartSpawner 不能挂在好感度预制件根物体上。请把它放在独立的子物体上。");
    }
    SetActive(maximumAffectionHeartSpawner, atMaximum);
}

void AffectionTextEffect::Settle() {
    if (animatedRect && rest) rest->ApplyTo(*animatedRect);
}

void AffectionTextEffect::OnLateUpdate() {
    if (!isMaximumAffection || !animatedRect) return;
    const float time = Time::Now(Clock::Real);
    const float phase = time * shakeFrequency;
    // The axes take different lanes of the noise at different speeds, or the number would shake along a line.
    const Vec2 shake{Jitter(phase, 0.17f), 0.7f * Jitter(0.73f, phase * 1.13f)};
    // Each frame starts from the resting pose and not from the last frame, so the offsets cannot
    // add up. A pulse amount of 0.08 keeps the scale between 0.92 and 1.08 times its resting
    // value.
    animatedRect->anchoredPosition = rest->position + shake * shakeAmount;
    animatedRect->rotation = rest->rotation + rotationAmount * std::sin(phase * 0.75f);
    animatedRect->scale = rest->scale * (1 + pulseAmount * std::sin(time * pulseFrequency));
}

}  // namespace afterhours
