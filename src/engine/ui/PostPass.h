#pragma once

#include "engine/ui/Graphic.h"

namespace afterhours {

// Sends the whole frame drawn so far, canvases included, through its material. A frame has one place for post-passes,
// so those of the camera move up to here while this one is enabled.
class PostPass final : public Graphic {
public:
    void Draw(DrawList& list, const Affine& toWorld, const Rect& rect, Color shown) const override;
    bool Covers(const Rect& /*rect*/, Vec2 /*point*/) const override { return false; }
};

}  // namespace afterhours
