#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"

namespace afterhours {

inline constexpr Rect WholePicture{{0, 0}, {1, 1}};
inline constexpr Rect WholeScreen{{0, 0}, ScreenSize};

// What a shape is filled with: a tinted picture, or without a picture a plain colour.
struct Paint {
    Color color;
    const Picture* picture = nullptr;
    const Material* material = nullptr;
};

// `uv` runs from (0, 0) at the picture's bottom left to (1, 1).
struct Vertex {
    Vec2 position;
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
};

// One frame, back to front, as convex shapes on the screen. It is built anew for every frame and holds all that it
// needs, so it can be compared with the last one or drawn later. What is transparent or outside the clip is left out.
//
// A `transform` takes local coordinates to the drawable's space: the world or the screen.
class DrawList {
public:
    // A material as it stood when it was used.
    struct Effect {
        const Shader* shader = nullptr;
        ShaderValues values;
        float clock = 0;

        bool operator==(const Effect&) const = default;
    };

    struct Shape {
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        SharedSurface surface;
        Color color;
        int effect = -1;
        float texelsPerPixel = 1;

        bool operator==(const Shape&) const = default;
    };

    // What the renderer reads.
    struct Contents {
        std::vector<Vertex> vertices;  // In ScreenSize units.
        std::vector<Shape> shapes;
        std::vector<Effect> effects;
        Color background = Color::Black;
        std::vector<int> postPasses;  // The effects that the first `shapesBeforePostPass` shapes go through.
        std::size_t shapesBeforePostPass = 0;
        float pixelsPerScreenUnit = 1;

        std::span<const Vertex> VerticesOf(const Shape& shape) const {
            return std::span(vertices).subspan(shape.firstVertex, shape.vertexCount);
        }
        bool operator==(const Contents&) const = default;
    };

    // `uv` is the part of the picture to show; it must lie within the picture.
    void AddQuad(const Affine& transform, const Rect& rect, const Paint& paint, const Rect& uv = WholePicture);
    // Keeps the picture's slice borders at `unitsPerTexel`; they shrink where the rectangle is too small for them.
    void AddSliced(const Affine& transform, const Rect& rect, const Paint& paint, float unitsPerTexel = 1);
    // Repeats the picture from the bottom left.
    void AddTiled(const Affine& transform, const Rect& rect, const Paint& paint, Vec2 tileSize);
    // The polygon must be convex.
    void AddPolygon(const Affine& transform, std::span<const Vertex> polygon, const Paint& paint);
    // For glyphs: the rectangle is already on the screen.
    void AddSurface(const Affine& toScreen, const Rect& rect, const SharedSurface& surface, Color color);

    // A debug aid, in the drawable's space; the width is in screen units.
    void AddLine(Vec2 from, Vec2 to, Color color, float width = 2);

    // Clips to a rectangle of the drawable's space, within the clips pushed before.
    void PushClip(const Rect& rect);
    void PopClip();
    bool IsVisible(const Affine& transform, const Rect& rect) const;

    // From the drawable's space to the screen.
    const Affine& View() const { return view; }
    float PixelsPerScreenUnit() const { return contents.pixelsPerScreenUnit; }

    // For the frame's builder.
    void Begin(Color background, float pixelsPerScreenUnit);
    void SetView(const Affine& toScreen) { view = toScreen; }
    void AddPostPass(const Material& material);
    const Contents& GetContents() const { return contents; }

private:
    const Rect& Clip() const { return clips.empty() ? WholeScreen : clips.back(); }
    int AddEffect(const Material* material);
    void SetCorners(const Affine& toScreen, const Rect& rect, const Rect& uv);
    void AddCorners(const Paint& paint, float texelsPerPixel);
    void AddCorners(const SharedSurface& surface, Color color, const Material* material, float texelsPerPixel);
    float Density(const Affine& toScreen, Vec2 texels, Vec2 units) const;

    Contents contents;
    Affine view;
    std::vector<Rect> clips;
    std::vector<Vertex> corners;  // Of the shape that is being added.
};

}  // namespace afterhours
