#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Surface.h"
#include "engine/text/TextStyle.h"

namespace afterhours {

// One glyph in one look. Lengths are in quarters of a pixel, so that nearly equal sizes share their images.
struct GlyphKey {
    static constexpr float StepsPerPixel = 4;

    Font font = Font::Body;
    std::uint32_t index = 0;
    int size = 0;
    int outline = 0;
    bool bold = false;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphImage {
    SharedSurface surface;  // None for a glyph without ink.
    Rect rect;              // In pixels from the pen's place on the baseline.
};

}  // namespace afterhours
