/*
 * Places glyphs with HarfBuzz and draws them with FreeType, both reading the same file. Shape
 * reports glyph indices and places in multiples of the font's size; an index comes back in a
 * GlyphKey, and Render takes the outline or the colour path by whether the face is scalable. Both
 * paths end in ImageOf, and where FreeType fails to load a glyph they give the same empty image as
 * one without ink.
 */
#include "engine/text/FontFace.h"

#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace afterhours {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr int UnitsPerStep = static_cast<int>(64 / GlyphKey::StepsPerPixel);
constexpr int SizeOverBoldness = 36;
// A ligature would leave no place for the caret between its letters.
constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// Grey coverage goes into all four channels, which makes a white that can be tinted later.
// FreeType stores its colour pixels blue first, hence the swapped order.
Pixel PixelOf(const FT_Bitmap& bitmap, int x, int y) {
    const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {row[x], row[x], row[x], row[x]};
    return {row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]};
}

// A clear border keeps the edges smooth when the glyph is turned or scaled.
GlyphImage ImageOf(const FT_Bitmap& bitmap, int left, int top, float scale) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0) return {};
    Pixels pixels(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.At(x + 1, y + 1) = PixelOf(bitmap, x, y);
    }
    // FreeType's `top` is the height of the first row above the baseline, and y runs up, so the
    // lower edge is top - height. A 10 by 12 bitmap with left 1 and top 9 gives the corner (0, -4)
    // and the size 12 by 14, border included.
    const Rect rect{Vec2{left - 1.f, top - height - 1.f} * scale, Vec2{width + 2.f, height + 2.f} * scale};
    return {std::make_shared<Surface>(std::move(pixels), false), rect};
}

void Widen(FT_Library library, FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border alone, so the result is the glyph grown by the radius and filled. On
    // success the old glyph is freed and replaced.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

FontFace::FontFace(const std::filesystem::path& file) {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) == 0) library.reset(started);
    if (!library || FT_New_Face(started, file.c_str(), 0, &face) != 0) {
        throw DataError(file.string() + ": cannot read this font; build or install the game again");
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(blob, 0);
    shaper.reset(hb_font_create(tables));
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

bool FontFace::Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper.get(), code, &glyph);
}

void FontFace::Shape(std::span<const std::uint32_t> codes, std::size_t begin, std::size_t end,
                     std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_clear_contents(buffer.get());
    // The whole text goes in as context, and clusters count from its start, not from `begin`, so
    // they index the characters directly.
    hb_buffer_add_utf32(buffer.get(), codes.data(), codes.size(), begin, end - begin);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("zh-Hans", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper.get(), buffer.get(), &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A new HarfBuzz font is scaled to its units per em, so an advance of 500 in a face of 1000
    // becomes 0.5.
    const float unit = 1.f / hb_face_get_upem(hb_font_get_face(shaper.get()));
    for (unsigned at = 0; at < count; ++at) {
        glyphs.push_back({.character = infos[at].cluster,
                          .index = infos[at].codepoint,
                          .advance = places[at].x_advance * unit,
                          .offset = {places[at].x_offset * unit, places[at].y_offset * unit}});
    }
}

GlyphImage FontFace::Render(const GlyphKey& key) {
    return FT_IS_SCALABLE(face) ? RenderOutline(key) : RenderColored(key);
}

GlyphImage FontFace::RenderOutline(const GlyphKey& key) {
    const int size = key.size * UnitsPerStep;
    if (FT_Set_Char_Size(face, 0, size, 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, key.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // Must come before FT_Get_Glyph, which copies the outline. At 24 pixels key.size is 96, `size`
    // is 1536 and the strength is 42 units, about two thirds of a pixel.
    if (key.bold) FT_Outline_Embolden(&face->glyph->outline, size / SizeOverBoldness);
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (key.outline > 0) Widen(library.get(), glyph, key.outline * UnitsPerStep);
    GlyphImage image;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        image = ImageOf(drawn->bitmap, drawn->left, drawn->top, 1);
    }
    // The conversion puts the bitmap in the glyph's place only on success, so this frees whichever
    // of the two is left.
    FT_Done_Glyph(glyph);
    return image;
}

GlyphImage FontFace::RenderColored(const GlyphKey& key) {
    if (key.outline > 0 || FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, key.index, FT_LOAD_COLOR) != 0)
        return {};
    // A size of 64 pixels, 256 steps, over a strike of 128 pixels per em gives 0.5.
    const float scale = key.size / GlyphKey::StepsPerPixel / face->size->metrics.y_ppem;
    return ImageOf(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top, scale);
}

}  // namespace afterhours
