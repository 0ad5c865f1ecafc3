/*
 * Runs two effects that wear off by separate routes: FadeDistortion lowers the screen distortion
 * as a routine, while OnUpdate lowers the game speed. SetDistortionStrength and SetSpeed store a
 * value and push it out at once, to the material copy and to the global time scale. OnCreated
 * prepares that copy and OnDestroyed puts back what was changed.
 */
#include "game/cast/pemberk/HallucinationController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace afterhours {
namespace {

constexpr std::string_view StrengthProperty = "_DistortionStrength";

}  // namespace

// Defined here because the header only declares Material, and the unique_ptr member needs the
// complete type to destroy it.
HallucinationController::HallucinationController() = default;
HallucinationController::~HallucinationController() = default;

void HallucinationController::Describe(Fields& fields) {
    fields("psychedelicGraphic", psychedelicGraphic)("psychedelicMaterial", psychedelicMaterial);
    fields("distortionStep", distortionStep)("distortionMax", distortionMax);
    fields("distortionFadeSecondsAtMaxStrength", distortionFadeSecondsAtMaxStrength);
    fields("distortionStrengthToFadeTime", distortionStrengthToFadeTime);
    fields("distortionMinFadeSeconds", distortionMinFadeSeconds);
    fields("distortionSnapToZeroEpsilon", distortionSnapToZeroEpsilon);
    fields("baseSpeed", baseSpeed)("maxSpeed", maxSpeed)("speedStep", speedStep)("speedDecayPerSec", speedDecayPerSec);
}

void HallucinationController::OnCreated() {
    // The first instance wins. A duplicate leaves before initialized is set, so its OnDestroyed
    // does not reset the speed set by the live one.
    if (Instance) {
        Log::Warning("[Hallucination] 场景中存在多个 HallucinationController，当前重复实例已禁用。");
        return SetEnabled(false);
    }
    Instance = this;
    initialized = true;
    // The copy has to exist before the first strength is set, or the zero would not reach it.
    PrepareRuntimeMaterial();
    SetDistortionStrength(0);
    SetSpeed(baseSpeed);
}

void HallucinationController::OnUpdate() {
    // At 0.3 a second, a speed of 1.5 takes about 1.7 real seconds to return to 1. Game time would
    // not do, since this very value scales it.
    if (speed > baseSpeed) SetSpeed(std::max(baseSpeed, speed - speedDecayPerSec * Time::Delta(Clock::Real)));
}

void HallucinationController::OnDestroyed() {
    if (!initialized) return;
    SetDistortionStrength(0);
    SetSpeed(baseSpeed);
    // The graphic gets its old material back because the copy dies with this object.
    if (psychedelicGraphic) psychedelicGraphic->material = graphicsOwnMaterial;
}

// A cast adds to whatever strength is left: 0.1 remaining and a step of 0.2 give 0.3. The fade
// then restarts from there, with a length worked out for the new strength.
void HallucinationController::ApplyPsychedelic() {
    SetDistortionStrength(Clamp(distortion + distortionStep, 0.f, distortionMax));
    const float duration = CalculateDistortionFadeDuration(distortion);
    Log::Info("[Hallucination] 迷幻强度增加 → {0:F2}，本轮衰减时长 → {1:F2}s", distortion, duration);
    RestartRoutine(distortionFade, FadeDistortion(duration));
}

void HallucinationController::ApplySpeedUp() {
    SetSpeed(std::min(speed + speedStep, maxSpeed));
    Log::Info("[Hallucination] 感知加速增加 → ×{0:F2}", speed);
}

void HallucinationController::PrepareRuntimeMaterial() {
    if (!psychedelicGraphic) return;
    graphicsOwnMaterial = psychedelicGraphic->material;
    const Material* source = psychedelicMaterial ? psychedelicMaterial : graphicsOwnMaterial;
    if (!source) return Log::Warning("[Hallucination] 未指定迷幻材质，迷幻 Shader 效果不会生效。");
    if (!source->properties.contains(StrengthProperty)) {
        Log::Warning("[Hallucination] 材质 {0} 不存在 Float 属性 _DistortionStrength，迷幻强度无法生效。",
                     source->Name());
        return;
    }
    runtimePsychedelicMaterial = source->Copy();
    psychedelicGraphic->material = runtimePsychedelicMaterial.get();
}

// With a maximum of 1 and a linear curve, strength 0.2 fades in 1 second, a fifth of the full 5.
// Strength 0.002 would give 0.01 and is raised to the minimum of 0.02.
float HallucinationController::CalculateDistortionFadeDuration(float strength) const {
    if (strength <= 0 || distortionMax <= 0) return 0;
    float share = Clamp01(strength / distortionMax);
    if (!distortionStrengthToFadeTime.keys.empty()) share = distortionStrengthToFadeTime.Evaluate(share);
    const float duration = distortionFadeSecondsAtMaxStrength * std::max(0.f, share);
    return duration > 0 ? std::max(duration, distortionMinFadeSeconds) : 0;
}

Routine HallucinationController::FadeDistortion(float duration) {
    // The starting strength is captured once, because distortion itself changes with every step of
    // the fade.
    const auto step = [this, start = distortion](float progress) {
        const float strength = start * (1 - progress);
        SetDistortionStrength(strength > distortionSnapToZeroEpsilon ? strength : 0);
    };
    return Animate(duration, step, Clock::Real);
}

void HallucinationController::SetDistortionStrength(float strength) {
    distortion = strength;
    ApplyDistortionToMaterial(strength);
}

void HallucinationController::ApplyDistortionToMaterial(float strength) const {
    if (runtimePsychedelicMaterial) runtimePsychedelicMaterial->SetFloat(StrengthProperty, strength);
    // The shader runs on the clock, so while it is in the frame no frame can be skipped.
    if (psychedelicGraphic) psychedelicGraphic->SetEnabled(strength > 0);
}

void HallucinationController::SetSpeed(float value) {
    speed = value;
    ApplySpeedToSystem();
}

void HallucinationController::ApplySpeedToSystem() const {
    Time::SetScale(speed);
}

}  // namespace afterhours
