/*
 * Turns shader files and level data into shaders and the values they are drawn with. A value in
 * the data may be a number, a list or a color, and each ends up as four floats under its name. A
 * material pairs that map with a shader, and its getters and setters work on the map.
 */
#include "engine/render/Material.h"

namespace afterhours {
namespace {

Vec4 ReadShaderValue(const Value& value, Reader& reader) {
    if (value.IsList()) {
        if (value.items.size() > 4) value.Fail("a shader's value has at most four numbers");
        // Numbers missing from a list are zero, so [0.5, 0.5] becomes (0.5, 0.5, 0, 0).
        const auto part = [&](std::size_t at) { return at < value.items.size() ? value.items[at].AsFloat() : 0; };
        return {part(0), part(1), part(2), part(3)};
    }
    // The first character decides: 2 or -.5 is a number and goes into x, while "#ffd36e", or an
    // empty text, is left to the color codec.
    if (value.text.find_first_of("+-.0123456789") == 0) return {value.AsFloat()};
    Color color;
    Codec<Color>::Read(color, value, reader);
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

std::unique_ptr<Shader> Shader::Load(const std::string& name) {
    auto shader = std::make_unique<Shader>();
    try {
        shader->source = Assets::ReadFile("shaders/" + name + ".frag");
    } catch (const DataError&) {
        return nullptr;
    }
    // A plain text search, so the word in a shader's comment counts as well.
    shader->usesClock = shader->source.find("shaderClock") != std::string::npos;
    return shader;
}

void Codec<ShaderValues>::Read(ShaderValues& field, const Value& value, Reader& reader) {
    // Names already in the field that the map does not mention keep their values.
    for (const Value& entry : value.AsMap()) field[entry.key] = ReadShaderValue(entry, reader);
}

Value Codec<ShaderValues>::Write(const ShaderValues& field) {
    Value map = Value::Of(Value::Kind::Map);
    for (const auto& [name, vector] : field) map.items.emplace_back(Codec<Vec4>::Write(vector)).key = name;
    return map;
}

std::unique_ptr<Material> Material::FromShader(std::string_view shaderName) {
    auto material = std::make_unique<Material>();
    material->SetName(std::string(shaderName));
    material->shader = Assets::Find<Shader>(shaderName);
    // The move is needed because the conditional makes a new pointer, and a unique_ptr cannot be
    // copied.
    return material->shader ? std::move(material) : nullptr;
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(Name());
    copy->shader = shader;
    copy->properties = properties;
    return copy;
}

void Material::Describe(Fields& fields) {
    fields("shader", shader)("properties", properties);
}

void Material::SetVector(std::string_view property, Vec4 value) {
    properties[std::string(property)] = value;
}

Vec4 Material::GetVector(std::string_view property) const {
    // Unlike the index operator, find adds no entry for an unknown name.
    const auto found = properties.find(property);
    return found == properties.end() ? Vec4() : found->second;
}

}  // namespace afterhours
