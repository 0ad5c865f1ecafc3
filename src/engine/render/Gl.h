#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Pixels.h"

// Owners of OpenGL objects, private to the renderer. They need the window's context for as long as they live.
namespace afterhours::gl {

class Handle {
public:
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    GLuint Id() const { return id; }

protected:
    GLuint id = 0;
};

// Filtered bilinearly and clamped at its edges; the top row comes first.
class Texture : public Handle {
public:
    explicit Texture(PixelSize size, const Pixel* pixels = nullptr);
    ~Texture();

    void Write(int x, int y, const Pixels& pixels);

    const PixelSize size;
};

// A texture that can be drawn into.
class RenderTarget : public Handle {
public:
    explicit RenderTarget(PixelSize size);
    ~RenderTarget();

    Pixels Read() const;

    const Texture texture;
};

// The one vertex shader with a fragment shader, which follows the prelude.
class Program : public Handle {
public:
    // A shader that does not compile is logged, and is then not valid.
    Program(std::string_view name, std::string_view fragmentSource);
    ~Program();

    bool IsValid() const { return valid; }
    // Properties without a value are zero.
    void Use(const ShaderValues& values, float clock, PixelSize pictureSize, bool topRowFirst) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    void ListUniforms();

    std::vector<Uniform> uniforms;
    bool valid = false;
};

}  // namespace afterhours::gl
