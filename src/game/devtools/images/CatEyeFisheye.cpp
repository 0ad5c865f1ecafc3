/*
 * Supplies LensEffect with the shader and the values for an eye-shaped lens. The base class asks
 * for the values on attaching and on each late update, which lets the slit follow the pointer.
 */
#include "game/devtools/images/CatEyeFisheye.h"

#include "engine/platform/Input.h"

namespace afterhours {

void CatEyeFisheye::Describe(Fields& fields) {
    LensEffect::Describe(fields);
    fields("catEyeHeight", catEyeHeight)("edgeSoftness", edgeSoftness);
    fields("followMouse", followMouse)("catEyeShader", catEyeShader);
}

void CatEyeFisheye::OnEnabled() {
    Attach(catEyeShader, "Hidden/CatEyeFisheye", "CatEyeFisheye: Shader 未找到或设备不支持！");
}

void CatEyeFisheye::SetProperties(Material& lens) const {
    // In parts of the frame after the division below, so without followMouse the centre is (0.5,
    // 0.5).
    const Vec2 center = followMouse ? Input::PointerPosition() : ScreenSize / 2;
    lens.SetVector("_Center", {center.x / ScreenSize.x, center.y / ScreenSize.y});
    lens.SetVector("_Intensity", {Intensity().x, Intensity().y});
    lens.SetFloat("_CatEyeHeight", catEyeHeight);
    lens.SetFloat("_EdgeSoftness", edgeSoftness);
}

}  // namespace afterhours
