/*
 * Declares a component whose callers push values in with SetValue or blank the number with Hide,
 * while the frame updates animate it from the state that those calls leave behind.
 */
#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/night/students/RestPose.h"

namespace afterhours {

class HeartSpawner;
class Label;

// The affection number of a room talk. It grows and warms with its value, and at the top it can hardly keep still.
class AffectionTextEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

    float CurrentAffection() const { return currentAffection; }
    void SetValue(float affection);
    void Hide();

private:
    void FindParts();
    void SetAtMaximum(bool atMaximum);
    void Settle();

    Ref<Label> targetText;
    Ref<Transform> animatedRect;
    Ref<HeartSpawner> maximumAffectionHeartSpawner;
    float minimumAffection = 0;
    // A value equal to this still takes the low colour: 50 is low, 50.5 is high.
    float colorSplitAffection = 50;
    float maximumAffection = 100;
    Color lowAffectionColor{130 / 255.f, 190 / 255.f, 1, 1};
    Color highAffectionColor{1, 135 / 255.f, 190 / 255.f, 1};
    Color maximumAffectionColor{1, 210 / 255.f, 90 / 255.f, 1};
    float minimumFontSize = 28;
    float maximumFontSize = 48;
    Curve fontSizeCurve = Curve::Linear(0, 0, 1, 1);
    float shakeAmount = 3;
    float shakeFrequency = 9;
    float rotationAmount = 4;
    float pulseAmount = 0.08f;
    float pulseFrequency = 5;

    // Empty until a transform has been found, and not taken again after that.
    std::optional<RestPose> rest;
    // OnLateUpdate moves the number only while this is set.
    bool isMaximumAffection = false;
    // The value after clamping, not the one passed in. Hide sets it to 0 even where the minimum is
    // higher.
    float currentAffection = 0;
};

}  // namespace afterhours
