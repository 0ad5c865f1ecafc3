#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace afterhours {

class Graphic;
class SceneObject;

// Makes a graphic breathe between two brightnesses, to invite a click. Its owner describes it among its own fields.
class BrightnessPulse {
public:
    void Describe(Fields& fields);

    // Without an authored target it takes the first graphic on or under `fallback`.
    void Prepare(const SceneObject& fallback);
    void Start();
    // The graphic keeps the pulse's material unless it is asked to be given back its own.
    void Stop(bool restoreMaterial);

private:
    Ref<Graphic> blinkTarget;
    Ref<Material> brightnessBlinkMaterial;
    float blinkMinBrightness = 0.75f;
    float blinkMaxBrightness = 1.6f;
    float blinkSpeed = 2;

    std::unique_ptr<Material> ownCopy;
    Ref<Material> defaultMaterial;
};

}  // namespace afterhours
