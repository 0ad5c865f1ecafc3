#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "game/threats/sweeper/SweeperIntrusionBase.h"

namespace afterhours {

class Image;

// The sweeper is in the room already: he slowly comes out of his shadow, and at a random moment jumps at the viewer.
class SweeperShadowRevealIntrusion final : public SweeperIntrusionBase {
public:
    void Describe(Fields& fields) override;

    bool CanBeSelected() const override { return IsEnabled() && visual; }
    void PrepareForCinematic() override;
    void PreparePlayRuntime() override;
    Transform* ResolveDrellanInterceptTarget() const override { return visual; }
    // The moment of his jump.
    float GetDrellanInterceptTime() override { return revealDuration * EnsureRuntimePunchTime(); }

private:
    // The picture as it was authored, from which every play starts.
    struct OriginalState {
        Placement placement;
        Color color;
    };

    Routine PlayRoutine(Context* context) override;
    void OnAfterPlay() override { RestoreOriginalState(); }
    // As a fraction of the reveal; drawn now if no play has been prepared.
    float EnsureRuntimePunchTime();
    Routine Reveal();
    Routine DoPunch();
    Routine TwitchAtTarget(Placement target);

    // False if the visual has no image to reveal.
    bool SetUp();
    Image* ResolveCharacterImage() const;
    void CacheOriginalState();
    void RestoreOriginalState();
    void EnsureRuntimeMaterial();
    void ApplyShadowState();
    void ApplyRevealState(float progress);

    Ref<Image> shadowImage;
    float shadowAlpha = 1;
    Ref<Material> revealMaterialTemplate;
    float revealDuration = 1.8f;
    Curve revealCurve = Curve::EaseInOut();
    Vec2 revealStartOffset{0, 22};
    Vec2 revealEndOffset;
    Vec2 revealStartScale{0.98f, 0.98f};
    Vec2 revealEndScale{1, 1};
    Color revealStartColor = Color::Black;
    Color revealEndColor = Color::White;
    float holdAfterReveal = 0.15f;
    Vec2 defaultVisualScale{1, 1};

    Vec2 revealCenterUV{0.5f, 0.72f};
    float revealRadius = 1.18f;
    float edgeSoftness = 0.06f;
    float xStretch = 0.95f;
    float yStretch = 1.1f;
    float lowerBodyDelay = 0.55f;
    float noiseStrength = 0.03f;

    Ref<AudioClip> revealLoopSfx;
    bool loopRevealSfx = true;
    float revealSfxVolume = 1;

    Vec2 randomPunchTimeRange{0.35f, 0.78f};
    Ref<AudioClip> punchSfx;
    float punchSfxVolume = 1;
    Vec2 punchTargetOffset{0, -36};
    Vec2 punchTargetScale{1.3f, 1.3f};
    float punchInDuration = 0.055f;
    Curve punchInCurve = Curve::EaseInOut();
    float twitchDuration = 0.35f;
    float twitchStepInterval = 0.025f;
    Vec2 twitchPositionAmplitude{8, 8};
    float twitchScaleAmplitude = 0.045f;

    Ref<Image> characterImage;
    std::unique_ptr<Material> runtimeRevealMaterial;
    std::optional<OriginalState> original;
    std::optional<float> runtimePunchAtNormalized;
};

}  // namespace afterhours
