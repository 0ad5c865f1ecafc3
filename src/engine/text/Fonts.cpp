/*
 * Opens a font face on first use and keeps the images rendered from it by key, so that a glyph is
 * drawn once for each look until the store fills up.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Service.h"
#include "engine/text/Characters.h"
#include "engine/text/FontFace.h"

namespace afterhours {
namespace {

// Indexed by the value of Font, so the order must match that enumeration.
constexpr std::array FontFiles{"fonts/body.ttf", "fonts/title.ttf", "fonts/emoji.ttf"};
// Many screens' worth. Beyond it the glyphs of long-gone lines are dropped with the rest.
constexpr std::size_t MostImages = 6000;

}  // namespace

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

FontFace& Fonts::Face(Font font) {
    const auto index = static_cast<std::size_t>(font);
    if (!faces.at(index)) faces[index] = std::make_unique<FontFace>(Assets::PathOf(FontFiles[index]));
    return *faces[index];
}

bool Fonts::Has(Font font, char32_t code) {
    return Face(font).Has(code);
}

void Fonts::Shape(Font font, std::span<const std::uint32_t> codes, std::size_t begin, std::size_t end,
                  std::vector<ShapedGlyph>& glyphs) {
    const std::size_t first = glyphs.size();
    Face(font).Shape(codes, begin, end, glyphs);
    for (ShapedGlyph& glyph : std::span(glyphs).subspan(first)) glyph.font = font;
}

const GlyphImage& Fonts::ImageOf(const GlyphKey& key) {
    if (const auto found = images.find(key); found != images.end()) return found->second;
    // This ends every reference handed out before, so a caller that keeps an image has to copy it.
    if (images.size() >= MostImages) images.clear();
    return images[key] = Face(key.font).Render(key);
}

bool HasGlyph(char32_t code) {
    Fonts& fonts = Service<Fonts>();
    // Controls and joiners need no glyph of their own, so they pass before any face is asked.
    return IsControl(code) || IsJoiner(code) || fonts.Has(Font::Body, code) || fonts.Has(Font::Title, code) ||
           fonts.Has(Font::Emoji, code);
}

}  // namespace afterhours
