#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace afterhours {

// Passes all that the camera beside it sees through a distorting shader, for as long as it is enabled.
class LensEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisabled() override;
    void OnLateUpdate() override;

    float strengthX = 0.05f;
    float strengthY = 0.05f;

protected:
    // For OnEnabled. Without a shader the effect warns and switches itself off.
    void Attach(Ref<Shader>& shader, std::string_view defaultShader, std::string_view warning);
    virtual void SetProperties(Material& lens) const = 0;
    // How far the picture is displaced, in parts of the frame.
    Vec2 Intensity() const;

private:
    std::unique_ptr<Material> material;
};

}  // namespace afterhours
