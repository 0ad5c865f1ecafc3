/*
 * Supplies LensEffect with a fisheye shader and hands it the intensity as (x, y, x, y), on
 * attaching and again on each late update.
 */
#include "game/devtools/images/FisheyeEffect.h"

namespace afterhours {

void FisheyeEffect::Describe(Fields& fields) {
    LensEffect::Describe(fields);
    fields("fishEyeShader", fishEyeShader);
}

void FisheyeEffect::OnEnabled() {
    Attach(fishEyeShader, "Hidden/FisheyeShader", "FisheyeEffect: Shader 不支持，效果已禁用。");
}

void FisheyeEffect::SetProperties(Material& lens) const {
    const auto [x, y] = Intensity();
    lens.SetVector("intensity", {x, y, x, y});
}

}  // namespace afterhours
