#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Surface.h"
#include "engine/text/GlyphImage.h"
#include "engine/text/TextLayout.h"

namespace afterhours {

class FontFace;

// The game's fonts, each opened when it is first needed, and the glyphs drawn from them.
class Fonts {
public:
    Fonts();
    ~Fonts();

    bool Has(Font font, char32_t code);
    // Appends the glyphs of the characters from `begin` to `end`, in multiples of the font's size.
    void Shape(Font font, std::span<const std::uint32_t> codes, std::size_t begin, std::size_t end,
               std::vector<ShapedGlyph>& glyphs);
    // Good until the next call.
    const GlyphImage& ImageOf(const GlyphKey& key);

private:
    struct Hash {
        std::size_t operator()(const GlyphKey& key) const { return (key.index * 1021u + key.size) * 31u + key.outline; }
    };

    FontFace& Face(Font font);

    std::array<std::unique_ptr<FontFace>, 3> faces;
    std::unordered_map<GlyphKey, GlyphImage, Hash> images;
};

}  // namespace afterhours
