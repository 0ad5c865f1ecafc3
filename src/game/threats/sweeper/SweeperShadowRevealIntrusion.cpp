/*
 * Reveals the sweeper out of his shadow, cuts the reveal short at a drawn moment, and then makes
 * him lunge and twitch. SetUp finds the image, remembers its authored state and builds a private
 * material; ApplyRevealState then derives each frame from that remembered state. The drawn moment
 * is shared with the intercept time, so 岚舟 strikes just as the jump is due. SetUp has to succeed
 * before anything else here touches the image.
 */
#include "game/threats/sweeper/SweeperShadowRevealIntrusion.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/settings/AudioManager.h"
#include "game/threats/Pause.h"

namespace afterhours {
namespace {

// Keeps a step that is authored as nothing from twitching for ever.
constexpr float ShortestTwitch = 0.01f;

Vec2 Jitter(Vec2 amplitude) {
    const float x = Random::Range(-amplitude.x, amplitude.x);
    return {x, Random::Range(-amplitude.y, amplitude.y)};
}

}  // namespace

void SweeperShadowRevealIntrusion::Describe(Fields& fields) {
    SweeperIntrusionBase::Describe(fields);
    fields("shadowImage", shadowImage)("shadowAlpha", shadowAlpha)("characterImage", characterImage);
    fields("revealMaterialTemplate", revealMaterialTemplate)("defaultVisualScale", defaultVisualScale);
    fields("revealDuration", revealDuration)("revealCurve", revealCurve)("holdAfterReveal", holdAfterReveal);
    fields("revealStartOffset", revealStartOffset)("revealEndOffset", revealEndOffset);
    fields("revealStartScale", revealStartScale)("revealEndScale", revealEndScale);
    fields("revealStartColor", revealStartColor)("revealEndColor", revealEndColor);
    fields("revealCenterUV", revealCenterUV)("revealRadius", revealRadius)("edgeSoftness", edgeSoftness);
    fields("xStretch", xStretch)("yStretch", yStretch);
    fields("lowerBodyDelay", lowerBodyDelay)("noiseStrength", noiseStrength);
    fields("revealLoopSfx", revealLoopSfx)("loopRevealSfx", loopRevealSfx)("revealSfxVolume", revealSfxVolume);
    fields("randomPunchTimeRange", randomPunchTimeRange)("punchSfx", punchSfx)("punchSfxVolume", punchSfxVolume);
    fields("punchTargetOffset", punchTargetOffset)("punchTargetScale", punchTargetScale);
    fields("punchInDuration", punchInDuration)("punchInCurve", punchInCurve);
    fields("twitchDuration", twitchDuration)("twitchStepInterval", twitchStepInterval);
    fields("twitchPositionAmplitude", twitchPositionAmplitude)("twitchScaleAmplitude", twitchScaleAmplitude);
}

// SetUp reads the visual, hence the check. The picture is then switched off rather than made
// transparent, whatever hideVisualOnPrepare says; PlayPrepared switches it on again.
void SweeperShadowRevealIntrusion::PrepareForCinematic() {
    if (visual) SetUp();
    SetActive(visual, false);
}

// The two ends may be authored in either order, and are clamped to the reveal: {0.78, 0.35} draws
// from 0.35 to 0.78, and {0.5, 2} from 0.5 to 1.
void SweeperShadowRevealIntrusion::PreparePlayRuntime() {
    const auto [earliest, latest] = std::minmax(randomPunchTimeRange.x, randomPunchTimeRange.y);
    runtimePunchAtNormalized = Random::Range(Clamp01(earliest), Clamp01(latest));
}

float SweeperShadowRevealIntrusion::EnsureRuntimePunchTime() {
    if (!runtimePunchAtNormalized) PreparePlayRuntime();
    return *runtimePunchAtNormalized;
}

Routine SweeperShadowRevealIntrusion::PlayRoutine(Context* /*context*/) {
    // Repeated at the start of the play, so it begins from the hidden state and also works if the
    // cinematic has not prepared it.
    if (!SetUp()) co_return Log::Warning("[SweeperShadowRevealIntrusion] 未找到角色 Image，无法播放。");
    SetActive(shadowImage, true);
    co_await Reveal();
    co_await DoPunch();
    co_await Pause(holdAfterReveal, Clock::Real);
}

// The jump cuts it short.
Routine SweeperShadowRevealIntrusion::Reveal() {
    // Bound to this routine, so the drone falls silent before the punch sound starts.
    const ScopeGuard drone = PlayLoop(revealLoopSfx, loopRevealSfx, revealSfxVolume);
    const float punchAt = EnsureRuntimePunchTime();
    // Time and curve are both scaled by the drawn fraction, so the reveal keeps its pace and
    // simply ends early. Drawn at 0.5 with 1.8 seconds, it runs for 0.9 and reaches the curve's
    // value at 0.5.
    const auto reveal = [=, this](float t) { ApplyRevealState(revealCurve.Evaluate(t * punchAt)); };
    co_await Animate(revealDuration * punchAt, reveal, Clock::Real);
}

Routine SweeperShadowRevealIntrusion::DoPunch() {
    AudioManager::PlaySFX(punchSfx, punchSfxVolume);
    // Relative to wherever the reveal stopped. With the defaults he drops by 36 and grows by 1.3,
    // so a scale of 0.99 becomes 1.287.
    const Placement target{visual->anchoredPosition + punchTargetOffset, visual->scale * punchTargetScale};
    co_await MoveAndScale(target, punchInDuration, &punchInCurve);
    co_await TwitchAtTarget(target);
}

// Each step is drawn around the target and not around the last step, so he trembles without
// drifting away. The axes of the scale are drawn separately, which also squeezes him a little.
Routine SweeperShadowRevealIntrusion::TwitchAtTarget(Placement target) {
    const float step = std::max(twitchStepInterval, ShortestTwitch);
    for (float elapsed = 0; elapsed < twitchDuration; elapsed += step) {
        const Vec2 offset = Jitter(twitchPositionAmplitude);
        const Vec2 swell = Jitter({twitchScaleAmplitude, twitchScaleAmplitude});
        PlaceAt({target.position + offset, target.scale + target.scale * swell});
        // The last wait is cut to what remains: 0.06 seconds in steps of 0.025 wait 0.025, 0.025
        // and 0.01.
        co_await RealSeconds(std::min(step, twitchDuration - elapsed));
    }
    PlaceAt(target);
}

// The order matters. The state is cached before ApplyRevealState moves and tints the picture, and
// the material comes first because it decides how the alpha is set.
bool SweeperShadowRevealIntrusion::SetUp() {
    if (!characterImage) characterImage = ResolveCharacterImage();
    if (!characterImage) return false;
    CacheOriginalState();
    EnsureRuntimeMaterial();
    ApplyShadowState();
    ApplyRevealState(0);
    return true;
}

Image* SweeperShadowRevealIntrusion::ResolveCharacterImage() const {
    // Takes the first image that is not the shadow, and looks at inactive ones too, as the picture
    // may be switched off at this point.
    for (Image* image : visual->Owner().GetAllInChildren<Image>(Inactive::Include)) {
        if (image != shadowImage) return image;
    }
    return nullptr;
}

// Taken once. Caching again after a play that was cut short would store a shifted picture as the
// authored one, and the offsets would add up.
void SweeperShadowRevealIntrusion::CacheOriginalState() {
    if (!original) original = {CurrentPlacement(), characterImage->color};
}

void SweeperShadowRevealIntrusion::RestoreOriginalState() {
    if (!original) return;
    PlaceAt(original->placement);
    characterImage->color = original->color;
}

// Works on a copy, so the template keeps its own values. The copy is made once, so later changes
// to these fields do not reach it. Without a template the image keeps its material and
// ApplyRevealState fades it instead.
void SweeperShadowRevealIntrusion::EnsureRuntimeMaterial() {
    if (runtimeRevealMaterial || !revealMaterialTemplate) return;
    runtimeRevealMaterial = revealMaterialTemplate->Copy();
    Material& material = *runtimeRevealMaterial;
    material.SetName(revealMaterialTemplate->Name() + "_RuntimeClone");
    material.SetVector("_RevealCenter", {revealCenterUV.x, revealCenterUV.y});
    material.SetFloat("_RevealRadius", revealRadius);
    material.SetFloat("_EdgeSoftness", edgeSoftness);
    material.SetFloat("_XStretch", xStretch);
    material.SetFloat("_YStretch", yStretch);
    material.SetFloat("_LowerBodyDelay", lowerBodyDelay);
    material.SetFloat("_NoiseStrength", noiseStrength);
    characterImage->material = &material;
}

void SweeperShadowRevealIntrusion::ApplyShadowState() {
    if (!shadowImage) return;
    shadowImage->SetEnabled(true);
    shadowImage->color.a = shadowAlpha;
}

// Needs the cached state. The curve may leave 0 to 1, so progress is clamped first. Halfway
// through the default scales he stands at 0.99 of his authored size.
void SweeperShadowRevealIntrusion::ApplyRevealState(float progress) {
    progress = Clamp01(progress);
    auto [position, scale] = original->placement;
    // The scale is multiplied below, so an authored zero on either axis would keep him invisible.
    if (Approximately(scale.x, 0) || Approximately(scale.y, 0)) scale = defaultVisualScale;
    PlaceAt({position + Lerp(revealStartOffset, revealEndOffset, progress),
             scale * Lerp(revealStartScale, revealEndScale, progress)});

    // Without the material he simply fades in.
    characterImage->SetEnabled(true);
    // The material does the hiding through its progress value, so alpha stays at 1 with it.
    characterImage->color =
        Lerp(revealStartColor, revealEndColor, progress).WithAlpha(runtimeRevealMaterial ? 1 : progress);
    if (runtimeRevealMaterial) runtimeRevealMaterial->SetFloat("_RevealProgress", progress);
}

}  // namespace afterhours
