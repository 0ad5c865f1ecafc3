/*
 * Puts a material into the camera's post passes while the effect is enabled and refreshes its
 * values on each late update.
 */
#include "game/devtools/images/LensEffect.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace afterhours {
namespace {

constexpr float IntensityPerStrength = 0.15625f;

}  // namespace

void LensEffect::Describe(Fields& fields) {
    fields("strengthX", strengthX)("strengthY", strengthY);
}

void LensEffect::Attach(Ref<Shader>& shader, std::string_view defaultShader, std::string_view warning) {
    // The shader found is stored in the caller's field, so enabling the effect again skips the
    // search.
    if (!shader) shader = Assets::Find<Shader>(defaultShader);
    if (!shader) {
        Log::Warning(warning);
        return SetEnabled(false);
    }
    material = Material::FromShader(shader->Name());
    SetProperties(*material);
    if (Camera* camera = Get<Camera>()) camera->postPasses.emplace_back(material.get());
}

void LensEffect::OnDisabled() {
    // The camera holds a bare pointer, so it has to go before the material is freed.
    if (Camera* camera = Get<Camera>()) std::erase(camera->postPasses, material.get());
    material.reset();
}

void LensEffect::OnLateUpdate() {
    SetProperties(*material);
}

// The frame has the same shape in every window.
Vec2 LensEffect::Intensity() const {
    // A frame 1.6 times as wide as high turns a strengthX of 0.05 into 0.0125.
    return Vec2{strengthX * ScreenSize.x / ScreenSize.y, strengthY} * IntensityPerStrength;
}

}  // namespace afterhours
