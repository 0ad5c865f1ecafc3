/*
 * Builds one frame as a flat list of convex shapes in screen units. The Add methods map their
 * corners into the shared `corners` buffer, work out how dense the picture's texels are, and end
 * in AddCorners, which drops, clips or stores the shape. Slices and tiles become several such
 * shapes. Begin comes first in each frame, as it also resets the view and the clips; SetView must
 * precede the shapes and clips that rely on it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/render/Polygon.h"

namespace afterhours {
namespace {

// Half a step of an 8-bit channel: anything fainter rounds to nothing.
constexpr float FaintestAlpha = 0.5f / 255;
// The shader clock starts over before a float gets too coarse for smooth motion.
constexpr double ClockPeriod = 3600;

// Where a nine-slice's three columns, or rows, begin and end.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders too long for the length shrink in proportion. Borders of 8 and 12 on a length of 10
    // are halved, which puts the cuts at 0, 4, 4 and 10 and leaves the middle empty.
    const float fit = borders > length ? length / borders : 1;
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

Rect Cell(const std::array<float, 4>& columns, const std::array<float, 4>& rows, int column, int row) {
    return {{columns[column], rows[row]}, {columns[column + 1] - columns[column], rows[row + 1] - rows[row]}};
}

Vec2 SizeOf(const Picture* picture) {
    return picture ? picture->Size() : Vec2();
}

}  // namespace

void DrawList::Begin(Color background, float pixelsPerScreenUnit) {
    contents.vertices.clear();
    contents.shapes.clear();
    contents.effects.clear();
    contents.postPasses.clear();
    contents.shapesBeforePostPass = 0;
    contents.background = background;
    contents.pixelsPerScreenUnit = pixelsPerScreenUnit;
    view = {};
    clips.clear();
}

void DrawList::AddQuad(const Affine& transform, const Rect& rect, const Paint& paint, const Rect& uv) {
    const Affine toScreen = view * transform;
    // The density counts the texels of the part in `uv`, not those of the whole picture.
    SetCorners(toScreen, rect, uv);
    AddCorners(paint, Density(toScreen, SizeOf(paint.picture) * uv.size, rect.size));
}

void DrawList::AddSliced(const Affine& transform, const Rect& rect, const Paint& paint, float unitsPerTexel) {
    if (!paint.picture || paint.picture->slice == Margins()) return AddQuad(transform, rect, paint);
    if (rect.IsEmpty() || !IsVisible(transform, rect)) return;
    const Margins slice = paint.picture->slice;
    const Vec2 texels = paint.picture->Size();
    const auto columns = Cuts(rect.min.x, rect.size.x, slice.left * unitsPerTexel, slice.right * unitsPerTexel);
    const auto rows = Cuts(rect.min.y, rect.size.y, slice.bottom * unitsPerTexel, slice.top * unitsPerTexel);
    // The same cuts in the picture's own 0 to 1 range. Bottom comes before top because `uv` runs
    // upwards.
    const auto us = Cuts(0, 1, slice.left / texels.x, slice.right / texels.x);
    const auto vs = Cuts(0, 1, slice.bottom / texels.y, slice.top / texels.y);
    const Affine toScreen = view * transform;
    // Taken from the scale of the borders and used for all nine cells, though the middle ones may
    // be stretched.
    const float density = Density(toScreen, {1, 1}, {unitsPerTexel, unitsPerTexel});
    // Cells run from the bottom left, row by row: cell 5 is column 2 of row 1.
    for (int cell = 0; cell < 9; ++cell) {
        SetCorners(toScreen, Cell(columns, rows, cell % 3, cell / 3), Cell(us, vs, cell % 3, cell / 3));
        AddCorners(paint, density);
    }
}

void DrawList::AddTiled(const Affine& transform, const Rect& rect, const Paint& paint, Vec2 tileSize) {
    const Affine toScreen = view * transform;
    // Tiles below a screen unit cannot be told apart, and there would be millions.
    const bool tooSmall = !(std::abs(toScreen.Determinant()) * tileSize.x * tileSize.y >= 1);
    // The test above is negated so that a NaN also counts as too small. A tile size of zero ends
    // up here too; the loops below would never get past it.
    if (!paint.picture || tooSmall) return AddQuad(transform, rect, paint);
    // The clip is taken back into local coordinates so that the loops visit just the tiles near
    // it. Under a rotation these bounds are generous, and AddCorners drops the excess.
    const Rect seen = toScreen.Inverse().Bounds(Clip()).Intersection(rect);
    if (seen.IsEmpty()) return;
    // Measured from the rectangle's corner, so the pattern stays put when the clip moves. With
    // tiles 10 wide and a view that begins at 25, the first column is 2, at 20.
    const Vec2 from = seen.min - rect.min;
    const Vec2 to = seen.Max() - rect.min;
    for (int row = FloorToInt(from.y / tileSize.y); row * tileSize.y < to.y; ++row) {
        for (int column = FloorToInt(from.x / tileSize.x); column * tileSize.x < to.x; ++column) {
            const Vec2 corner = rect.min + Vec2{column * tileSize.x, row * tileSize.y};
            const Rect tile = Rect{corner, tileSize}.Intersection(rect);
            // A tile cut off at the top or right shows the matching part of the picture: 4 of 10
            // units give a `uv` width of 0.4.
            AddQuad(transform, tile, paint, {{}, {tile.size.x / tileSize.x, tile.size.y / tileSize.y}});
        }
    }
}

void DrawList::AddPolygon(const Affine& transform, std::span<const Vertex> polygon, const Paint& paint) {
    if (polygon.size() < 3) return;
    const Affine toScreen = view * transform;
    corners.clear();
    for (const Vertex& corner : polygon) corners.push_back({toScreen.Map(corner.position), corner.uv});
    const Vec2 texels = SizeOf(paint.picture) * BoundsOf(polygon, &Vertex::uv).size;
    AddCorners(paint, Density(toScreen, texels, BoundsOf(polygon, &Vertex::position).size));
}

void DrawList::AddSurface(const Affine& toScreen, const Rect& rect, const SharedSurface& surface, Color color) {
    const Vec2 texels{static_cast<float>(surface->width), static_cast<float>(surface->height)};
    SetCorners(toScreen, rect, WholePicture);
    AddCorners(surface, color, nullptr, Density(toScreen, texels, rect.size));
}

void DrawList::AddLine(Vec2 from, Vec2 to, Color color, float width) {
    const Vec2 along = view.MapVector(to - from);
    // The width is applied after the view, so zooming does not change it. The rectangle below
    // spans the line's length once and half the width to either side.
    const Vec2 across = Vec2{-along.y, along.x}.Normalized() * width;
    SetCorners({along, across, view.Map(from)}, {{0, -0.5f}, {1, 1}}, WholePicture);
    AddCorners({color}, 0);
}

void DrawList::PushClip(const Rect& rect) {
    // Each entry already includes those below it, so the last one alone is the clip. It is mapped
    // now, and a later SetView does not move it. A rotated rectangle clips to its bounds.
    clips.push_back(view.Bounds(rect).Intersection(Clip()));
}

void DrawList::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

bool DrawList::IsVisible(const Affine& transform, const Rect& rect) const {
    return (view * transform).Bounds(rect).Overlaps(Clip());
}

void DrawList::AddPostPass(const Material& material) {
    if (!material.shader) return;
    contents.postPasses.push_back(AddEffect(&material));
    // Every further pass moves this up, so all passes apply to everything added before the last of
    // them.
    contents.shapesBeforePostPass = contents.shapes.size();
}

int DrawList::AddEffect(const Material* material) {
    if (!material || !material->shader) return -1;
    Effect effect{material->shader, material->properties};
    // Effects without a clock keep it at 0, so that they compare equal from one frame to the next.
    if (effect.shader->usesClock) effect.clock = std::fmod(Time::PreciseNow(Clock::Ambient), ClockPeriod);
    // A run of shapes with the same material shares one entry. Just the last is compared, so
    // materials A, B, A make three entries.
    if (contents.effects.empty() || contents.effects.back() != effect) contents.effects.push_back(std::move(effect));
    return static_cast<int>(contents.effects.size()) - 1;
}

// Of the two axes, the one that is squeezed less: better a little grain than a blur.
float DrawList::Density(const Affine& toScreen, Vec2 texels, Vec2 units) const {
    // 200 texels over 100 units at an unscaled view are 2 per screen unit, and with 2 pixels per
    // screen unit 1 per pixel.
    const float across = std::abs(texels.x / units.x) / toScreen.xAxis.Length();
    const float up = std::abs(texels.y / units.y) / toScreen.yAxis.Length();
    const float density = std::min(across, up) / contents.pixelsPerScreenUnit;
    // A side of no length would give infinity or NaN.
    return std::isfinite(density) ? density : 0;
}

void DrawList::SetCorners(const Affine& toScreen, const Rect& rect, const Rect& uv) {
    const auto corner = [&](Vec2 fraction) {
        return Vertex{toScreen.Map(rect.PointAt(fraction)), uv.PointAt(fraction)};
    };
    // The corners go round the outline, as a convex polygon needs them; crossing over would break
    // the clipping.
    corners = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

void DrawList::AddCorners(const Paint& paint, float texelsPerPixel) {
    AddCorners(paint.picture ? paint.picture->GetSurface() : nullptr, paint.color, paint.material, texelsPerPixel);
}

// Clipping is done here and not with the scissor test, which would end a batch at every change of the clip.
void DrawList::AddCorners(const SharedSurface& surface, Color color, const Material* material, float texelsPerPixel) {
    // Negated so that a NaN alpha is dropped as well.
    if (!(color.a >= FaintestAlpha)) return;
    const Rect bounds = BoundsOf(corners, &Vertex::position);
    if (!std::isfinite(bounds.size.x + bounds.size.y) || !bounds.Overlaps(Clip())) return;
    if (!Clip().Contains(bounds.min) || !Clip().Contains(bounds.Max())) ClipPolygon(corners, &Vertex::position, Clip());
    if (corners.size() < 3) return;
    // The shape is stored before its vertices because it takes the current vertex count as its
    // start. AddEffect also waits until here, so a dropped shape leaves no effect behind.
    contents.shapes.push_back({static_cast<std::uint32_t>(contents.vertices.size()),
                               static_cast<std::uint32_t>(corners.size()), surface, color, AddEffect(material),
                               texelsPerPixel});
    contents.vertices.insert(contents.vertices.end(), corners.begin(), corners.end());
}

}  // namespace afterhours
