/*
 * Turns the shapes of a frame into triangles and draws them with few state changes. AddShape picks
 * the cheapest way to fill a shape, then AddPolygon appends its triangles to the current batch, or
 * starts another when the state differs. Nothing reaches the graphics card's vertex buffer until
 * Flush, which uploads the vertices at once and draws the batches in the order they were added.
 * The polygon member is scratch space that is filled before AddPolygon reads it.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Polygon.h"

namespace afterhours {
namespace {

// From this part of the screen on, a cheaper way to fill a shape is worth a draw call of its own.
constexpr float LargeCoverage = 0.04f;
// Below this part, cutting off a transparent margin costs more than filling it.
constexpr float TrimmedCoverage = 0.002f;

// Colour is multiplied by alpha to suit the GL_ONE blending set in the constructor. Orange {1,
// 0.5, 0} at alpha 0.5 becomes {128, 64, 0, 128}.
Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

// The slack absorbs rounding in texture coordinates that lie on the edge of the part.
bool ShowsOnly(std::span<const Vertex> corners, const Rect& part) {
    constexpr Vec2 Slack{1e-4f, 1e-4f};
    const Rect widened{part.min - Slack, part.size + Slack * 2};
    return std::ranges::all_of(corners, [&](const Vertex& corner) { return widened.Contains(corner.uv); });
}

// Filtering then changes nothing, yet in software it is half the cost of a pixel.
bool IsTexelForPixel(std::span<const Vertex> corners, const Surface& surface, float pixelsPerScreenUnit) {
    constexpr float Slack = 0.02f;
    const Vec2 texels{static_cast<float>(surface.width), static_cast<float>(surface.height)};
    const auto shiftOf = [&](const Vertex& corner) {
        return corner.position * pixelsPerScreenUnit - corner.uv * texels;
    };
    // Pixel position minus texel position must be the same whole number at every corner, which
    // rules out scaling, turning and fractional offsets. A picture 100 texels wide from pixel 40
    // to 140 gives 40 at both ends; stretched to 240 it gives 40 and 140.
    const Vec2 whole{std::round(shiftOf(corners[0]).x), std::round(shiftOf(corners[0]).y)};
    return std::ranges::all_of(corners, [&](const Vertex& corner) { return Distance(shiftOf(corner), whole) < Slack; });
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    // Types other than float are normalized, so colour bytes reach the shader as 0 to 1. The
    // offset counts from the start of the buffer bound at this moment.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

bool IsOpaque(const DrawList::Shape& shape) {
    return shape.color.a >= 1 && shape.effect < 0 && (!shape.surface || shape.surface->opaque);
}

float CoverageOf(std::span<const Vertex> polygon) {
    return AreaOf(polygon, &Vertex::position) / (ScreenSize.x * ScreenSize.y);
}

Batcher::Batcher()
    : plain("plain", "void main() { result = tint; }"),
      textured("textured", "void main() { result = texture(picture, texturePoint) * tint; }"),
      white(std::make_shared<Surface>(Pixels(1, 1, {255, 255, 255, 255}), true)) {
    glGenBuffers(1, &buffer);
    // The buffer stays bound, and Flush uploads through that binding without binding it again.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    DescribeAttribute(0, 2, GL_FLOAT, sizeof(GlVertex), offsetof(GlVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(GlVertex), offsetof(GlVertex, point));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(GlVertex), offsetof(GlVertex, color));
    glGenSamplers(1, &unfiltered);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(unfiltered, filter, GL_NEAREST);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glSamplerParameteri(unfiltered, wrap, GL_CLAMP_TO_EDGE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Batcher::~Batcher() {
    glDeleteSamplers(1, &unfiltered);
    glDeleteBuffers(1, &buffer);
}

void Batcher::AddShape(const DrawList::Contents& frame, const DrawList::Shape& shape) {
    const std::span<const Vertex> corners = frame.VerticesOf(shape);
    polygon.assign(corners.begin(), corners.end());
    const float coverage = CoverageOf(corners);
    // A twenty-fifth of the screen counts as large, for instance a fifth of its width by a fifth
    // of its height.
    const bool large = coverage >= LargeCoverage;
    // The batch keeps this pointer into the frame's effects, so the frame must outlive the next
    // Flush.
    const DrawList::Effect* effect = shape.effect < 0 ? nullptr : &frame.effects[shape.effect];
    if (large && !shape.surface && !effect) return AddPlain(shape.color);

    // A shape without a picture multiplies its tint by white. It can thus share the textured
    // program, and a batch, with its neighbours.
    const SharedSurface& surface = shape.surface ? shape.surface : white;
    const TextureCache::Placement& placement = textures.Place(surface, shape.texelsPerPixel, effect != nullptr);
    State state{&ProgramOf(effect), effect, placement.region.texture};
    if (effect) {
        state.pictureSize = {surface->width, surface->height};
    } else if (large) {
        // With all corners inside the flat part, one colour covers the shape and no texture has to
        // be read.
        if (ShowsOnly(corners, placement.flat)) return AddPlain(shape.color * placement.flatColor);
        // Only large shapes adjust these two, since a state that differs from the last one splits
        // the batch.
        state.blend = !IsOpaque(shape);
        state.filter = !IsTexelForPixel(corners, *surface, frame.pixelsPerScreenUnit);
    }
    // The clip may leave fewer than three corners; AddPolygon then adds nothing.
    if (!effect && !surface->opaque && coverage >= TrimmedCoverage) ClipPolygon(polygon, &Vertex::uv, placement.ink);
    AddPolygon(state, placement.region.area, shape.color);
}

void Batcher::KeepTextureOf(const DrawList::Shape& shape) {
    // Makes the same request as AddShape would, but adds no triangles.
    if (shape.surface) textures.Place(shape.surface, shape.texelsPerPixel, shape.effect >= 0);
}

void Batcher::AddPlain(Color color) {
    // A wholly transparent fill is dropped, and an opaque one needs no blending.
    if (color.a > 0) AddPolygon({.program = &plain, .blend = color.a < 1}, {}, color);
}

void Batcher::AddFullScreen(const gl::Texture& texture, const DrawList::Effect* effect) {
    polygon.clear();
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) polygon.push_back({corner * ScreenSize, corner});
    AddPolygon({&ProgramOf(effect), effect, texture.Id(), texture.size, false}, WholePicture, Color::White);
}

// A broken shader has been reported; its pictures are still shown.
const gl::Program& Batcher::ProgramOf(const DrawList::Effect* effect) {
    if (!effect) return textured;
    const Shader* shader = effect->shader;
    // The program is built when a shader is first met; later calls find it by the shader's
    // address.
    const gl::Program& program = effectPrograms.try_emplace(shader, shader->Name(), shader->source).first->second;
    return program.IsValid() ? program : textured;
}

void Batcher::AddPolygon(const State& state, const Rect& area, Color color) {
    if (polygon.size() < 3) return;
    // Only the last batch is compared. Joining an earlier one would draw this shape beneath those
    // added in between.
    if (batches.empty() || batches.back().state != state)
        batches.push_back({state, static_cast<GLint>(vertices.size())});
    const Pixel tint = Premultiplied(color);
    // The polygon is cut into a fan around its first corner, so it has to be convex. Four corners
    // give the triangles 0, 1, 2 and 0, 2, 3, which are six vertices.
    for (std::size_t last = 2; last < polygon.size(); ++last) {
        for (const Vertex& corner : {polygon[0], polygon[last - 1], polygon[last]}) {
            const Vec2 position{corner.position.x / ScreenSize.x, corner.position.y / ScreenSize.y};
            // Corners measure the picture upwards while the area runs from the top left, hence the
            // flipped y.
            vertices.push_back({position, area.PointAt({corner.uv.x, 1 - corner.uv.y}), tint});
        }
        batches.back().count += 3;
    }
    // Measured after any trimming, and overlapping polygons add up, so the sum can exceed one.
    screensFilled += CoverageOf(polygon);
}

void Batcher::Flush(bool topRowFirst) {
    const DrawList::Effect none;
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(GlVertex), vertices.data(), GL_STREAM_DRAW);
    for (const auto& [state, first, count] : batches) {
        const DrawList::Effect& effect = state.effect ? *state.effect : none;
        state.program->Use(effect.values, effect.clock, state.pictureSize, topRowFirst);
        glBindTexture(GL_TEXTURE_2D, state.texture);
        // Sampler 0 means none, which leaves the texture's own filter settings in force.
        glBindSampler(0, state.filter ? 0 : unfiltered);
        state.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, first, count);
        ++drawCalls;
    }
    // Batches index into the vertices, so the two are emptied together.
    vertices.clear();
    batches.clear();
}

}  // namespace afterhours
