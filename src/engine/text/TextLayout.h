#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/GlyphImage.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace afterhours {

class DrawList;

// A character as its font shapes it. A mark or a joined emoji adds glyphs to, or takes them from, its neighbour.
struct ShapedGlyph {
    std::uint32_t character = 0;  // An index into the text's characters.
    Font font = Font::Body;
    std::uint32_t index = 0;
    float advance = 0;  // These two are in multiples of the style's size.
    Vec2 offset;
};

// A text broken into lines within a box. Keep one and call Set every frame: only what has changed is worked out again.
// Positions are measured from the box's bottom left corner, y up.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();
    // In multiples of the font's size.
    static constexpr float LineHeight = 1.25f;
    static constexpr float PictureHeight = 1.15f;

    // `whole`, when `text` is a start of it, is what a typewriter will show in the end: the lines break, and the text
    // sits, as they will then, and only the characters of `text` are drawn.
    void Set(std::string_view text, const TextStyle& style, Vec2 boxSize, std::string_view whole = {});
    // As Set, for a layout that is to be cut short: a text that fits the box is laid out whole, and of one that does
    // not only a start that already overflows it, which holds every place where it could be cut. A text that takes no
    // room, all marks, joiners, tags or tiny sizes, is taken only as far as any box could show. So the work is bounded
    // by the box, however long the text.
    void SetStart(std::string_view text, const TextStyle& style, Vec2 boxSize, std::string_view whole = {});

    // The room that the text takes at the style's full size when it is wrapped (if the style wraps) at this width.
    Vec2 PreferredSize(float width = Unbounded) const;
    // The room that it takes as it is laid out, which may be more than the box.
    Vec2 Size() const { return size; }
    // Whether it takes no more room than the box, but for less than half of its last line.
    bool Fits() const;
    // As much of the text as fits the box, cut between two graphemes and ended with "…"; all of it when it fits and
    // SetStart took all of it.
    std::string Shortened() const;
    // Whether SetStart left out the end of the text.
    bool IsStart() const { return isStart; }
    // How many characters it holds.
    int CharacterCount() const { return static_cast<int>(characters.size()); }
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    std::string LineText(int line) const;

    // A rectangle of no width and of the line's height, before the character at this byte of the text.
    Rect CaretAt(std::size_t offset) const;
    // The byte of the text whose caret is nearest to the point.
    std::size_t OffsetAt(Vec2 point) const;

    // `boxOrigin` is where the box's bottom left corner lies in the space of `transform`.
    void Draw(DrawList& list, const Affine& transform, Vec2 boxOrigin, const TextPaint& paint) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;  // Without the spaces at its end.
        float height = 0;
        float baseline = 0;  // Above its bottom.
        Vec2 corner;         // Its bottom left.
    };

    struct Measurement {
        float width = 0;
        Vec2 size;
    };

    class Painter;

    void Shape();
    void Arrange();
    float FittingFontSize() const;
    std::vector<Line> BreakLines(float atSize, float width) const;
    std::size_t EndOfLine(std::size_t begin, float room) const;
    std::size_t EndOfShortLastLine(std::size_t begin, std::size_t end, std::size_t lastEnd, float room) const;
    int GraphemesBesidesPunctuation(std::size_t begin, std::size_t end) const;
    Line MeasureLine(std::size_t begin, std::size_t end, float atSize) const;
    static Vec2 Extent(const std::vector<Line>& broken);
    float WidthOf(std::size_t begin, std::size_t end) const;
    std::size_t OffsetOf(std::size_t character) const;
    bool IsAtRest(float scale) const;

    // How many bytes of a text SetStart takes first, and at most.
    static std::size_t FirstStartBytes(const TextStyle& style, Vec2 boxSize);
    static std::size_t MostStartBytes(const TextStyle& style, Vec2 boxSize);

    std::string text;  // What is laid out: the whole, if there is one.
    bool isStart = false;
    // What SetStart last worked on, and how much of it it took.
    struct Start {
        std::string source;
        TextStyle style;
        Vec2 box;
        std::size_t bytes = 0;
    } start;
    TextStyle style;
    Vec2 box;
    std::size_t shownBytes = 0;  // Of the text.
    std::size_t shown = 0;       // Characters.

    std::vector<StyledCharacter> characters;
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> advances;     // Of each character, in multiples of the style's size.
    std::vector<bool> graphemeEnds;  // After each character.
    std::vector<bool> mayBreakAfter;

    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size;
    mutable std::vector<Measurement> measurements;
    // The images that each glyph was last drawn with, its outline's after its face's: a text that stays as it is does
    // not look them up again among all of the fonts' images in every frame.
    mutable std::vector<std::pair<GlyphKey, GlyphImage>> drawnGlyphs;
    mutable float drawnScale = 0;
    mutable double scaleChangedAt = 0;
};

}  // namespace afterhours
