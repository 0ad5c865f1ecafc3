#pragma once

#include "engine/core/Color.h"

namespace afterhours {

// A character that the chosen font lacks is taken from another.
enum class Font { Body, Title, Emoji };

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// All that decides where a text's glyphs go.
struct TextStyle {
    Font font = Font::Body;
    float size = 36;
    // Above zero, a text too large for its box shrinks, but not below this size.
    float minSize = 0;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float lineSpacing = 1;  // A factor on the line's height, which is 1.25 times the size.

    bool operator==(const TextStyle&) const = default;
};

// How a laid-out text is coloured.
struct TextPaint {
    Color color;  // A colour tag replaces its hue; its alpha fades everything.
    Color outlineColor = Color::Black;
    float outlineWidth = 0;
};

}  // namespace afterhours
