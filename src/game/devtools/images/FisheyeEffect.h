#pragma once

#include "game/devtools/images/LensEffect.h"

namespace afterhours {

// Swells the middle of the camera's picture.
class FisheyeEffect final : public LensEffect {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;

private:
    void SetProperties(Material& lens) const override;

    Ref<Shader> fishEyeShader;
};

}  // namespace afterhours
