/*
 * Wraps textures, framebuffers and shader programs in objects that create their GL name when
 * constructed and delete it when destroyed, so a GL context must be current at both times. A
 * Program joins the shared vertex shader to a fragment source placed behind the Prelude, logs what
 * fails, and lists its active uniforms. Use then looks up a value for each of them by name, so it
 * must run before the draw call that depends on them.
 */
#include "engine/render/Gl.h"

#include <array>

#include "engine/core/Log.h"

namespace afterhours::gl {
namespace {

// Positions come in from 0 to 1 and leave from -1 to 1. A height of 0.25 becomes -0.5, or 0.5 when
// `upwards` is -1. The #version must be the very first thing in the text, so no line break may
// precede it.
constexpr std::string_view VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 point;
layout(location = 2) in vec4 color;
uniform float upwards;
out vec2 texturePoint;
out vec2 uv;
out vec2 screenPoint;
flat out vec4 tint;
void main() {
    texturePoint = point;
    uv = vec2(point.x, 1.0 - point.y);
    screenPoint = position;
    tint = color;
    gl_Position = vec4((position * 2.0 - 1.0) * vec2(1.0, upwards), 0.0, 1.0);
})";

// Fragment sources can use these names without declaring them, and write their colour to `result`.
// Sample takes coordinates that run upwards and flips them, as the top row is stored first. The
// closing #line makes error messages count from the fragment source's own first line.
constexpr std::string_view Prelude = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec2 pictureSize;
uniform float shaderClock;
in vec2 texturePoint;
in vec2 uv;
in vec2 screenPoint;
flat in vec4 tint;
out vec4 result;
vec4 Sample(vec2 at) { return texture(picture, vec2(at.x, 1.0 - at.y)); }
#line 1
)";

using Message = std::array<char, 2048>;

bool Attach(GLuint program, GLenum stage, std::string_view name, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("The shader {0} does not compile: {1}", name, message.data());
    }
    glAttachShader(program, shader);
    // This marks the shader for deletion; it lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    return compiled;
}

bool Link(GLuint program, std::string_view name) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        Log::Error("The shader {0} does not link: {1}", name, message.data());
    }
    return linked;
}

// Other types are passed over. The sampler among them keeps its initial value, texture unit 0.
void SetUniform(GLint location, GLenum type, Vec4 value) {
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
    }
}

}  // namespace

Texture::Texture(PixelSize size, const Pixel* pixels) : size(size) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null pixels reserve the storage but leave its contents undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture() {
    glDeleteTextures(1, &id);
}

void Texture::Write(int x, int y, const Pixels& pixels) {
    glBindTexture(GL_TEXTURE_2D, id);
    // The written area must lie within the texture, or GL reports an error and changes nothing.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
}

RenderTarget::RenderTarget(PixelSize size) : texture(size) {
    glGenFramebuffers(1, &id);
    // Stays bound afterwards, so whoever creates a target must bind again what they draw to next.
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &id);
}

Pixels RenderTarget::Read() const {
    Pixels pixels(texture.size.width, texture.size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    // Blending may have left any alpha in the target; the picture that is read back is opaque.
    for (Pixel& pixel : pixels.data) pixel.a = 255;
    return pixels;
}

Program::Program(std::string_view name, std::string_view fragmentSource) {
    id = glCreateProgram();
    // The first step that fails skips the others, and the program is left invalid with no uniforms
    // listed.
    valid = Attach(id, GL_VERTEX_SHADER, name, std::string(VertexShader)) &&
            Attach(id, GL_FRAGMENT_SHADER, name, std::string(Prelude).append(fragmentSource)) && Link(id, name);
    if (valid) ListUniforms();
}

Program::~Program() {
    glDeleteProgram(id);
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Message name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id, index, name.size(), nullptr, &length, &type, name.data());
        uniforms.push_back({name.data(), glGetUniformLocation(id, name.data()), type});
    }
}

void Program::Use(const ShaderValues& values, float clock, PixelSize pictureSize, bool topRowFirst) const {
    // The three built-in names win over a material's value of the same name. A uniform without a
    // value is set to zero, so nothing lingers from an earlier use.
    const auto valueOf = [&](const std::string& name) -> Vec4 {
        if (name == "upwards") return {topRowFirst ? -1.f : 1.f};
        if (name == "shaderClock") return {clock};
        if (name == "pictureSize")
            return {static_cast<float>(pictureSize.width), static_cast<float>(pictureSize.height)};
        const auto found = values.find(name);
        return found == values.end() ? Vec4() : found->second;
    };
    glUseProgram(id);
    for (const Uniform& uniform : uniforms) SetUniform(uniform.location, uniform.type, valueOf(uniform.name));
}

}  // namespace afterhours::gl
