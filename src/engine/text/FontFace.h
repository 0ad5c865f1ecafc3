#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <filesystem>
#include <memory>

#include "engine/text/Fonts.h"

namespace afterhours {

// One font file: HarfBuzz places its glyphs and FreeType draws them.
class FontFace {
public:
    // Throws DataError.
    explicit FontFace(const std::filesystem::path& file);

    bool Has(char32_t code) const;
    void Shape(std::span<const std::uint32_t> codes, std::size_t begin, std::size_t end,
               std::vector<ShapedGlyph>& glyphs);
    // A colour font has its glyphs in one size only; their rectangle is scaled to the size that is asked for.
    GlyphImage Render(const GlyphKey& key);

private:
    GlyphImage RenderOutline(const GlyphKey& key);
    GlyphImage RenderColored(const GlyphKey& key);

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face face = nullptr;  // The library's.
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> shaper{nullptr, hb_font_destroy};
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer{hb_buffer_create(), hb_buffer_destroy};
};

}  // namespace afterhours
