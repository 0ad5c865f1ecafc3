#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/scene/Asset.h"

namespace afterhours {

// The fragment shader assets/shaders/<name>.frag. docs/rendering.md lists what it is given.
class Shader final : public Asset {
public:
    static std::unique_ptr<Shader> Load(const std::string& name);

    std::string source;
    bool usesClock = false;
};

// Values for a shader's uniforms, by name. In level data: `{_Speed: 2, _Center: [0.5, 0.5], _Glow: "#ffd36e"}`.
struct ShaderValues : std::map<std::string, Vec4, std::less<>> {};

template <>
struct Codec<ShaderValues> {
    static void Read(ShaderValues& field, const Value& value, Reader& reader);
    static Value Write(const ShaderValues& field);
    static void Copy(ShaderValues& field, const ShaderValues& original, const Remap&) { field = original; }
};

// A shader with values for its properties. One from level data is shared by all who name it: copy it before changing
// it.
class Material final : public DataAsset {
public:
    // None if there is no such shader.
    static std::unique_ptr<Material> FromShader(std::string_view shaderName);
    std::unique_ptr<Material> Copy() const;

    void Describe(Fields& fields) override;

    void SetFloat(std::string_view property, float value) { SetVector(property, {value}); }
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view property, Vec4 value);
    // Zero for a property that was never set.
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Vec4 GetVector(std::string_view property) const;

    Ref<Shader> shader;
    ShaderValues properties;
};

}  // namespace afterhours
