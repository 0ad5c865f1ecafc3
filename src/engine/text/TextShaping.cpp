#include <linebreak.h>

#include "engine/core/Service.h"
#include "engine/text/Characters.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace afterhours {
namespace {

constexpr char32_t FirstPictograph = 0x1F000;
constexpr float TabWidth = 2;

// None for what no font draws: inline pictures and control characters.
std::vector<std::optional<Font>> ChooseFonts(std::span<const StyledCharacter> characters, Font wanted) {
    Fonts& fonts = Service<Fonts>();
    std::vector<std::optional<Font>> chosen(characters.size());
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t code = characters[at].code;
        if (characters[at].picture || IsControl(code)) continue;
        if (at > 0 && (IsJoiner(code) || characters[at - 1].code == ZeroWidthJoiner)) {
            chosen[at] = chosen[at - 1];
            continue;
        }
        const bool emoji =
            code >= FirstPictograph || (at + 1 < chosen.size() && characters[at + 1].code == EmojiSelector);
        const Font candidates[] = {emoji ? Font::Emoji : wanted, wanted, Font::Body, Font::Title, Font::Emoji};
        const Font* found = std::ranges::find_if(candidates, [&](Font font) { return fonts.Has(font, code); });
        chosen[at] = found == std::end(candidates) ? Font::Body : *found;
    }
    return chosen;
}

ShapedGlyph WithoutFont(const StyledCharacter& character, std::size_t at) {
    ShapedGlyph glyph{.character = static_cast<std::uint32_t>(at), .advance = character.code == '\t' ? TabWidth : 0};
    if (character.picture) {
        glyph.advance = TextLayout::PictureHeight * character.picture->Size().x / character.picture->Size().y;
    }
    return glyph;
}

}  // namespace

void TextLayout::Shape() {
    characters = ParseRichText(text, style);
    std::vector<std::uint32_t> codes;
    for (const StyledCharacter& character : characters) codes.push_back(character.code);
    const std::vector<std::optional<Font>> fonts = ChooseFonts(characters, style.font);

    glyphs.clear();
    for (std::size_t begin = 0, end = 1; begin < codes.size(); begin = end++) {
        if (!fonts[begin]) {
            glyphs.push_back(WithoutFont(characters[begin], begin));
            continue;
        }
        while (end < codes.size() && fonts[end] == fonts[begin]) ++end;
        Service<Fonts>().Shape(*fonts[begin], codes, begin, end, glyphs);
    }

    advances.assign(codes.size(), 0);
    for (ShapedGlyph& glyph : glyphs) {
        glyph.advance *= characters[glyph.character].scale;
        glyph.offset *= characters[glyph.character].scale;
        advances[glyph.character] += glyph.advance;
    }

    std::vector<char> opportunities(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", opportunities.data());
    mayBreakAfter.clear();
    for (const char each : opportunities) mayBreakAfter.push_back(each == LINEBREAK_ALLOWBREAK);
}

}  // namespace afterhours
