/*
 * Draws a picture or a plain colour as a quad, a sliced quad or a fan of triangles, depending on
 * its fill and slice borders. Filled parts are worked out in the unit square and mapped from there
 * to the rectangle and the uv. Drawing and the alpha hit test share ShownRect, so they agree on
 * where the picture lies. The fill plays no part in hits: an empty image still catches the
 * pointer.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace afterhours {
namespace {

// The filled part of the unit square.
Rect FilledPart(Fill fill, float amount) {
    switch (fill) {
        case Fill::Leftward: return {{1 - amount, 0}, {amount, 1}};
        case Fill::Upward: return {{0, 0}, {1, amount}};
        case Fill::Downward: return {{0, 1 - amount}, {1, amount}};
        default: return {{0, 0}, {amount, 1}};
    }
}

Rect PartOf(const Rect& whole, const Rect& part) {
    return {whole.PointAt(part.min), whole.size * part.size};
}

// Where a clock's hand leaves the unit square.
Vec2 EdgeAt(float turns) {
    const Vec2 hand = Vec2{0, 1}.Rotated(-360 * turns);
    // Scaling the larger component to 0.5 puts the point on the square's edge: an eighth of a turn
    // gives a hand of about (0.71, 0.71) and so the corner (1, 1).
    return Vec2{0.5f, 0.5f} + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("picture", picture)("keepAspect", keepAspect)("fillAmount", fillAmount)("fill", fill)("uv", uv);
    fields("sliceScale", sliceScale)("alphaHitThreshold", alphaHitThreshold);
}

void Image::Draw(DrawList& list, const Affine& toWorld, const Rect& rect, Color shown) const {
    if (fillAmount <= 0) return;
    const Paint paint{shown, picture, material};
    // A full clock takes the ordinary paths below, where FilledPart's default case gives the whole
    // square.
    if (fill == Fill::Clockwise && fillAmount < 1) return DrawSector(list, toWorld, ShownRect(rect), paint);
    const Rect part = FilledPart(fill, Clamp01(fillAmount));
    if (picture && picture->slice != Margins{}) {
        list.AddSliced(toWorld, PartOf(ShownRect(rect), part), paint, sliceScale);
    } else {
        // The uv is cut by the same part as the rectangle, so filling uncovers the picture instead
        // of squeezing it.
        list.AddQuad(toWorld, PartOf(ShownRect(rect), part), paint, PartOf(uv, part));
    }
}

bool Image::Covers(const Rect& rect, Vec2 point) const {
    if (!picture || alphaHitThreshold <= 0) return rect.Contains(point);
    const Rect shown = ShownRect(rect);
    if (!shown.Contains(point)) return false;
    const Vec2 offset = point - shown.min;
    return picture->AlphaAt(uv.PointAt({offset.x / shown.size.x, offset.y / shown.size.y})) >= alphaHitThreshold;
}

Rect Image::ShownRect(const Rect& rect) const {
    if (!keepAspect || !picture) return rect;
    // A uv of negative size mirrors the picture, which must not affect its proportions.
    const Vec2 native = picture->Size() * Vec2{std::abs(uv.size.x), std::abs(uv.size.y)};
    if (native.x <= 0 || native.y <= 0) return rect;
    const Vec2 size = native * std::min(rect.size.x / native.x, rect.size.y / native.y);
    // The pivot shares out the spare room: a square picture in 200 by 100 becomes 100 by 100, and
    // a pivot.x of 0.5 leaves 50 on either side.
    return {rect.min + (rect.size - size) * GetTransform().pivot, size};
}

// An eighth of a turn never passes a corner, so each is one triangle.
void Image::DrawSector(DrawList& list, const Affine& toWorld, const Rect& rect, const Paint& paint) const {
    constexpr float Eighth = 0.125f;
    const auto vertex = [&](Vec2 point) { return Vertex{rect.PointAt(point), uv.PointAt(point)}; };
    // A fillAmount of 0.3 takes three triangles, the last reaching only from 0.25 to 0.3.
    for (int step = 0; step < CeilToInt(fillAmount / Eighth); ++step) {
        const float from = static_cast<float>(step) * Eighth;
        const float to = std::min(from + Eighth, fillAmount);
        list.AddPolygon(toWorld, std::array{vertex({0.5f, 0.5f}), vertex(EdgeAt(to)), vertex(EdgeAt(from))}, paint);
    }
}

}  // namespace afterhours
