#pragma once

#include <memory>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace afterhours {

class Graphic;
class Material;

// What 石叟's illusions do to the player: the screen swims, or the game runs fast. Casts add up, and both wear off in
// real time.
class HallucinationController final : public Component, public Singleton<HallucinationController> {
public:
    HallucinationController();
    ~HallucinationController() override;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    void ApplyPsychedelic();
    void ApplySpeedUp();
    void ApplySpeedToSystem() const;
    void ApplyDistortionToMaterial(float strength) const;
    float Distortion() const { return distortion; }

private:
    void PrepareRuntimeMaterial();
    float CalculateDistortionFadeDuration(float strength) const;
    Routine FadeDistortion(float duration);
    void SetDistortionStrength(float strength);
    void SetSpeed(float value);

    Ref<Graphic> psychedelicGraphic;
    Ref<Material> psychedelicMaterial;
    float distortionStep = 0.2f;
    float distortionMax = 1;
    float distortionFadeSecondsAtMaxStrength = 5;
    Curve distortionStrengthToFadeTime = Curve::Linear();
    float distortionMinFadeSeconds = 0.02f;
    float distortionSnapToZeroEpsilon = 0;
    float baseSpeed = 1;
    float maxSpeed = 3;
    float speedStep = 0.5f;
    float speedDecayPerSec = 0.3f;

    float distortion = 0;
    float speed = 1;
    RoutineHandle distortionFade;
    // A copy, for the asset is shared.
    std::unique_ptr<Material> runtimePsychedelicMaterial;
    Ref<Material> graphicsOwnMaterial;
    bool initialized = false;
};

}  // namespace afterhours
