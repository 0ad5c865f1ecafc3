#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"

namespace afterhours {

// A picture in the world, placed by its transform's pivot.
class SpriteRenderer final : public Drawable {
public:
    enum class Mode { Simple, Tiled, Sliced };

    void Describe(Fields& fields) override;
    DrawOrder Order() const override { return {Space::World, sortingLayer, sortingOrder}; }
    void Draw(DrawList& list) const override;

    Rect LocalRect() const;
    Rect WorldBounds() const;

    Ref<Picture> picture;
    Ref<Material> material;
    Color color;
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Mode mode = Mode::Simple;
    // In world units; zero is its object's, or else the picture's own. With a size and no picture it is a plain
    // rectangle.
    Vec2 size;

private:
    Affine LocalToWorld() const;
};

}  // namespace afterhours
