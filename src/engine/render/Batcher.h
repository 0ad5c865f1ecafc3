#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/TextureCache.h"

namespace afterhours {

// Draws shapes into the bound framebuffer with as few calls, and as little fill, as their order allows.
class Batcher {
public:
    Batcher();
    ~Batcher();

    void AddShape(const DrawList::Contents& frame, const DrawList::Shape& shape);
    // For a shape that stays on the screen without being drawn again.
    void KeepTextureOf(const DrawList::Shape& shape);
    // Replaces all that is in the viewport.
    void AddFullScreen(const gl::Texture& texture, const DrawList::Effect* effect);
    // Textures keep their top row first, the window its bottom row.
    void Flush(bool topRowFirst);

    TextureCache textures;
    int drawCalls = 0;
    float screensFilled = 0;

private:
    struct GlVertex {
        Vec2 position;
        Vec2 point;
        Pixel color;
    };

    struct State {
        const gl::Program* program = nullptr;
        const DrawList::Effect* effect = nullptr;
        GLuint texture = 0;
        PixelSize pictureSize;  // For effects only.
        bool blend = true;
        bool filter = true;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        GLint first = 0;
        GLsizei count = 0;
    };

    const gl::Program& ProgramOf(const DrawList::Effect* effect);
    void AddPlain(Color color);
    void AddPolygon(const State& state, const Rect& area, Color color);

    gl::Program plain;
    gl::Program textured;
    std::map<const Shader*, gl::Program> effectPrograms;
    SharedSurface white;
    GLuint buffer = 0;
    GLuint unfiltered = 0;  // A sampler.
    std::vector<Vertex> polygon;
    std::vector<GlVertex> vertices;
    std::vector<Batch> batches;
};

// Nothing shows through it.
bool IsOpaque(const DrawList::Shape& shape);
// The part of the screen that it covers, from 0 to 1.
float CoverageOf(std::span<const Vertex> polygon);

}  // namespace afterhours
