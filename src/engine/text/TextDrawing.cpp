/*
 * Paints a finished layout into a draw list. Draw sets up a Painter for one call; it chooses the
 * resolution of the glyphs from the scale on screen, then walks the lines once for the outlines,
 * if there are any, and once for the faces. Each glyph's image comes from the layout's own store,
 * which asks Fonts only when the key has changed. The layout also remembers its last scale between
 * calls, which is how text at rest is told from text in motion.
 */
#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/text/Characters.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace afterhours {
namespace {

// In multiples of the font's size.
constexpr float ItalicSlant = 0.2f;
constexpr float RuleThickness = 0.07f;
// The lower edge of the rule, from the baseline: at size 50 the strike covers 16 to 19.5 above it,
// and the underline 10 to 6.5 below.
constexpr float StrikeHeight = 0.32f;
constexpr float UnderlineHeight = -0.2f;
constexpr float PictureDepth = 0.21f;

constexpr float SecondsToRest = 0.2f;
// Gives scales of 1, 1.26, 1.59, 2 and so on, so a glyph is drawn at most about a quarter larger
// than needed.
constexpr float RasterStepsPerDoubling = 3;
constexpr float LargestRaster = 400;
constexpr float EmojiRaster = 100;

// True only for a map that moves and scales evenly, without turning, slanting or mirroring.
bool IsUpright(const Affine& map) {
    return map.xAxis.y == 0 && map.yAxis.x == 0 && map.xAxis.x > 0 && Approximately(map.xAxis.x, map.yAxis.y);
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace

// Text at rest is drawn from glyphs of exactly its size, on whole pixels. Text whose scale is changing, or that is
// turned, is drawn from the next larger of a few fixed sizes, so that an animation does not draw new glyphs each frame.
class TextLayout::Painter {
public:
    Painter(const TextLayout& layout, DrawList& list, const Affine& transform, const TextPaint& paint)
        : layout(layout), list(list), transform(transform), toScreen(list.View() * transform), paint(paint) {
        const float scale = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
        // IsAtRest must stay first: it records the scale, and a turned text would otherwise skip
        // that.
        exact = layout.IsAtRest(scale) && IsUpright(toScreen);
        // For a scale of 1.1, log2 is 0.1375; times 3 it is 0.41, rounded up 1, and 2 to the power
        // of 1/3 is 1.26.
        const float step = std::exp2(std::ceil(std::log2(scale) * RasterStepsPerDoubling) / RasterStepsPerDoubling);
        pixelsPerUnit = (exact ? scale : step) * list.PixelsPerScreenUnit();
    }

    // All the outlines go first, so that none covers a neighbouring glyph.
    void Paint() {
        // Written as a negation so that NaN is turned away too. A scale of 0 ends here, since its
        // logarithm gives a step of 0.
        if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return;
        if (paint.outlineWidth > 0 && paint.outlineColor.a > 0) ForEachGlyph(&Painter::PaintOutline);
        ForEachGlyph(&Painter::PaintFace);
    }

private:
    void ForEachGlyph(void (Painter::*visit)(const ShapedGlyph&, Vec2 pen)) {
        // One iterator serves all the lines, so glyphs must be in the order of their characters,
        // and a line out of sight must still be walked to reach the next one.
        auto glyph = layout.glyphs.begin();
        for (const Line& line : layout.lines) {
            const Rect reach{line.corner - Vec2{line.height, line.height},
                             {line.width + 2 * line.height, 3 * line.height}};
            const bool visible = list.IsVisible(transform, reach);
            Vec2 pen = line.corner + Vec2{0, line.baseline};
            for (; glyph != layout.glyphs.end() && glyph->character < line.end; ++glyph) {
                const bool shown = glyph->character < layout.shown;
                if (visible && shown && !IsControl(CharacterOf(*glyph).code)) (this->*visit)(*glyph, pen);
                // The pen moves on for hidden glyphs too, so the text does not shift as more of it
                // is shown.
                pen.x += glyph->advance * layout.fontSize;
            }
        }
    }

    const StyledCharacter& CharacterOf(const ShapedGlyph& glyph) const { return layout.characters[glyph.character]; }
    float SizeOf(const ShapedGlyph& glyph) const { return layout.fontSize * CharacterOf(glyph).scale; }

    Color ColorOf(const ShapedGlyph& glyph) const {
        const std::optional<Color>& tagged = CharacterOf(glyph).color;
        // A tag's alpha is multiplied by the paint's, so that coloured words fade with the rest:
        // 0.5 under 0.5 gives 0.25.
        return tagged ? tagged->WithAlpha(tagged->a * paint.color.a) : paint.color;
    }

    void PaintOutline(const ShapedGlyph& glyph, Vec2 pen) {
        if (CharacterOf(glyph).picture) return;
        PaintGlyph(glyph, pen, paint.outlineColor.WithAlpha(paint.outlineColor.a * ColorOf(glyph).a),
                   paint.outlineWidth);
    }

    void PaintFace(const ShapedGlyph& glyph, Vec2 pen) {
        const StyledCharacter& character = CharacterOf(glyph);
        const Color color = ColorOf(glyph);
        // Pictures and emoji bring their own colours and take only the alpha.
        const Color untinted = Color::White.WithAlpha(color.a);
        if (character.picture) {
            list.AddQuad(transform, Band(glyph, pen, -PictureDepth, PictureHeight), {untinted, character.picture});
        } else {
            PaintGlyph(glyph, pen, glyph.font == Font::Emoji ? untinted : color, 0);
        }
        if (character.struck) list.AddQuad(transform, Band(glyph, pen, StrikeHeight, RuleThickness), {color});
        if (character.underlined) list.AddQuad(transform, Band(glyph, pen, UnderlineHeight, RuleThickness), {color});
    }

    // A rectangle as wide as the glyph's advance.
    Rect Band(const ShapedGlyph& glyph, Vec2 pen, float bottom, float height) const {
        // The width uses the layout's font size alone, as the pen's step does, so that
        // neighbouring rules meet; the height follows the character's own size.
        return {pen + Vec2{0, bottom * SizeOf(glyph)}, {glyph.advance * layout.fontSize, height * SizeOf(glyph)}};
    }

    void PaintGlyph(const ShapedGlyph& glyph, Vec2 pen, Color color, float outlineWidth) {
        const float size = SizeOf(glyph);
        const float wanted = size * pixelsPerUnit;
        // In pixels of the target. Emoji have one fixed raster size, as their bitmaps are scaled
        // anyway.
        const float raster = glyph.font == Font::Emoji ? EmojiRaster : std::min(wanted, LargestRaster);
        // Must come before the divisions by `size`, which a size tag can make 0.
        if (wanted < 1) return;
        const auto steps = [](float pixels) { return RoundToInt(pixels * GlyphKey::StepsPerPixel); };
        const GlyphImage& image = ImageOf(
            glyph, outlineWidth > 0,
            {glyph.font, glyph.index, steps(raster), steps(outlineWidth * raster / size), CharacterOf(glyph).bold});
        if (!image.surface) return;

        const float unitsPerPixel = size / raster;
        const float slant = CharacterOf(glyph).italic ? ItalicSlant : 0;
        const Vec2 origin = pen + glyph.offset * layout.fontSize;
        // Takes pixels of the image, measured from the pen, to the screen: 24 units rastered at 48
        // pixels make 0.5 units a pixel. The slant moves a point sideways by a fifth of its
        // height, so the baseline stays put.
        Affine placement = toScreen * Affine{{unitsPerPixel, 0}, Vec2{slant, 1} * unitsPerPixel, origin};
        if (exact) placement.origin = Snapped(origin);
        list.AddSurface(placement, image.rect, image.surface, color);
    }

    // A key is never of size 0, so an entry that was never filled matches none.
    const GlyphImage& ImageOf(const ShapedGlyph& glyph, bool outline, const GlyphKey& key) {
        auto& drawn = layout.drawnGlyphs;
        if (drawn.size() != 2 * layout.glyphs.size()) drawn.assign(2 * layout.glyphs.size(), {});
        // Two entries for each glyph, the face first and then the outline, so that the two passes
        // do not overwrite each other.
        auto& [drawnKey, image] = drawn[2 * (&glyph - layout.glyphs.data()) + outline];
        if (!(drawnKey == key)) {
            // Copied, because the reference from Fonts holds only until its next call; the copy
            // shares the surface and so outlives a clearing there.
            image = fonts.ImageOf(key);
            drawnKey = key;
        }
        return image;
    }

    // The box and the place within it are rounded apart, so that the glyphs of a moving text keep their distances.
    Vec2 Snapped(Vec2 point) const {
        const float pixels = list.PixelsPerScreenUnit();
        // With one pixel to a unit, a glyph at 5.3 in a box at 10.4 lands on 10 + 5 = 15; with the
        // box at 10.6 it lands on 11 + 5 = 16, and its neighbours move by the same pixel.
        return (Rounded(toScreen.origin * pixels) + Rounded(toScreen.MapVector(point) * pixels)) / pixels;
    }

    const TextLayout& layout;
    DrawList& list;
    const Affine transform;
    const Affine toScreen;
    const TextPaint& paint;
    Fonts& fonts = Service<Fonts>();
    bool exact = false;
    float pixelsPerUnit = 1;
};

// The scale is 1, or has stayed as it is for a moment.
bool TextLayout::IsAtRest(float scale) const {
    // Each change starts the wait again, so a growing text keeps to the fixed sizes until its
    // scale has held for SecondsToRest.
    if (!Approximately(scale, drawnScale)) {
        drawnScale = scale;
        scaleChangedAt = Time::PreciseNow(Clock::Real);
    }
    return Approximately(scale, 1) || Time::PreciseNow(Clock::Real) - scaleChangedAt >= SecondsToRest;
}

void TextLayout::Draw(DrawList& list, const Affine& transform, Vec2 boxOrigin, const TextPaint& paint) const {
    if (glyphs.empty() || paint.color.a <= 0) return;
    // The box's origin becomes part of the transform, so the Painter works in the layout's own
    // coordinates and Snapped can round the box by itself.
    Painter(*this, list, transform * Affine{.origin = boxOrigin}, paint).Paint();
}

}  // namespace afterhours
