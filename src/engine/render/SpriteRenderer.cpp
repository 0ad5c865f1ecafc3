/*
 * Turns a sprite's settings into one quad, nine-slice or tiling in a DrawList. Draw and
 * WorldBounds both start from LocalRect and LocalToWorld, so size, pivot and flips belong in those
 * two if bounds are to match the picture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace afterhours {

void SpriteRenderer::Describe(Fields& fields) {
    fields("picture", picture)("material", material)("color", color)("flipX", flipX)("flipY", flipY);
    fields("pixelsPerUnit", pixelsPerUnit)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
    fields("mode", mode)("size", size);
}

// A 200 by 100 picture at 100 pixels per unit, with no other size and pivot (0.5, 0.5), gives an
// extent of (2, 1) starting at (-1, -0.5).
Rect SpriteRenderer::LocalRect() const {
    Vec2 extent = size == Vec2() ? GetTransform().Size() : size;
    if (extent == Vec2() && picture) extent = picture->Size() / pixelsPerUnit;
    return {-extent * GetTransform().pivot, extent};
}

Rect SpriteRenderer::WorldBounds() const {
    return LocalToWorld().Bounds(LocalRect());
}

// The flip applies first, in local space whose origin is the pivot, so a sprite mirrors about its
// pivot.
Affine SpriteRenderer::LocalToWorld() const {
    return GetTransform().LocalToWorld() * Affine{{flipX ? -1.f : 1.f, 0}, {0, flipY ? -1.f : 1.f}};
}

void SpriteRenderer::Draw(DrawList& list) const {
    const Paint paint{color, picture, material};
    if (mode == Mode::Simple || !picture) {
        list.AddQuad(LocalToWorld(), LocalRect(), paint);
    } else if (mode == Mode::Sliced) {
        list.AddSliced(LocalToWorld(), LocalRect(), paint, 1 / pixelsPerUnit);
    } else {
        list.AddTiled(LocalToWorld(), LocalRect(), paint, picture->Size() / pixelsPerUnit);
    }
}

}  // namespace afterhours
