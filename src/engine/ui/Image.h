#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace afterhours {

struct Paint;

// Which way a partly filled image grows. Clockwise starts at the top.
enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise };

// A picture, or without one a plain colour. A picture with slice borders keeps them as it is stretched.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toWorld, const Rect& rect, Color shown) const override;
    bool Covers(const Rect& rect, Vec2 point) const override;

    Ref<Picture> picture;
    bool keepAspect = false;
    float fillAmount = 1;
    Fill fill = Fill::Rightward;
    Rect uv{{0, 0}, {1, 1}};  // The part of the picture that is shown.
    float sliceScale = 1;
    // Above zero, the pointer goes through where the picture's alpha is lower.
    float alphaHitThreshold = 0;

private:
    Rect ShownRect(const Rect& rect) const;
    void DrawSector(DrawList& list, const Affine& toWorld, const Rect& rect, const Paint& paint) const;
};

}  // namespace afterhours
