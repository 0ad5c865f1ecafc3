#pragma once

#include "game/devtools/images/LensEffect.h"

namespace afterhours {

// A fisheye seen through an eye-shaped slit, which may follow the pointer.
class CatEyeFisheye final : public LensEffect {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;

    float catEyeHeight = 0.4f;
    float edgeSoftness = 0.02f;
    bool followMouse = true;

private:
    void SetProperties(Material& lens) const override;

    Ref<Shader> catEyeShader;
};

}  // namespace afterhours
