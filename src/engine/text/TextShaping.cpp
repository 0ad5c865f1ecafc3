#include "engine/core/Service.h"
#include "engine/text/Breaks.h"
#include "engine/text/Characters.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace afterhours {
namespace {

constexpr char32_t FirstPictograph = 0x1F000;
constexpr float TabWidth = 2;
// In multiples of the font's size: a Chinese character fills its square.
constexpr float FullWidth = 1;

bool IsEmoji(std::span<const StyledCharacter> grapheme) {
    return std::ranges::any_of(grapheme, [](const StyledCharacter& each) {
        return each.code >= FirstPictograph || each.code == EmojiSelector;
    });
}

// A grapheme is drawn by one font, lest its marks or the parts of its emoji be shaped apart from it: the first that has
// all of it, else the first that has its first code.
Font FontOf(std::span<const StyledCharacter> grapheme, Font wanted) {
    Fonts& fonts = Service<Fonts>();
    const char32_t first = grapheme.front().code;
    const Font candidates[] = {IsEmoji(grapheme) ? Font::Emoji : wanted, wanted, Font::Body, Font::Title, Font::Emoji};
    const auto hasAll = [&](Font font) {
        return std::ranges::all_of(grapheme, [&](const StyledCharacter& each) {
            return IsJoiner(each.code) || IsControl(each.code) || fonts.Has(font, each.code);
        });
    };
    const auto hasFirst = [&](Font font) { return fonts.Has(font, first); };
    const Font* found = std::ranges::find_if(candidates, hasAll);
    if (found == std::end(candidates)) found = std::ranges::find_if(candidates, hasFirst);
    return found == std::end(candidates) ? Font::Body : *found;
}

// None for what no font draws: inline pictures and control characters.
std::vector<std::optional<Font>> ChooseFonts(std::span<const StyledCharacter> characters, const std::vector<bool>& ends,
                                             Font wanted) {
    std::vector<std::optional<Font>> chosen(characters.size());
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        while (!ends[end++]) continue;
        const Font font = FontOf(std::span(characters).subspan(begin, end - begin), wanted);
        for (std::size_t at = begin; at < end; ++at) {
            if (!characters[at].picture && !IsControl(characters[at].code)) chosen[at] = font;
        }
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

// Chinese sets its quotation marks in a square of their own, as it does its other marks, with the mark close to what
// it quotes. The body font draws them narrow for Western text and has no Chinese form of them, under any language.
void SetQuotesFullWidth(std::span<const StyledCharacter> characters, std::vector<ShapedGlyph>& glyphs) {
    for (ShapedGlyph& glyph : glyphs) {
        const char32_t code = characters[glyph.character].code;
        const bool opening = IsOpeningQuote(code);
        if ((!opening && !IsClosingQuote(code)) || glyph.font == Font::Emoji || glyph.advance >= FullWidth) continue;
        const float half = FullWidth / 2;
        glyph.offset.x += (half - glyph.advance) / 2 + (opening ? half : 0);
        glyph.advance = FullWidth;
    }
}

}  // namespace

void TextLayout::Shape() {
    characters = ParseRichText(text, style);
    std::vector<std::uint32_t> codes;
    for (const StyledCharacter& character : characters) codes.push_back(character.code);
    const std::u32string points(codes.begin(), codes.end());
    graphemeEnds = GraphemeEnds(points);
    mayBreakAfter = LineBreaks(points);
    const std::vector<std::optional<Font>> fonts = ChooseFonts(characters, graphemeEnds, style.font);

    glyphs.clear();
    for (std::size_t begin = 0, end = 1; begin < codes.size(); begin = end++) {
        if (!fonts[begin]) {
            glyphs.push_back(WithoutFont(characters[begin], begin));
            continue;
        }
        while (end < codes.size() && fonts[end] == fonts[begin]) ++end;
        Service<Fonts>().Shape(*fonts[begin], codes, begin, end, glyphs);
    }
    if (std::ranges::any_of(characters, [](const StyledCharacter& each) { return IsChinese(each.code); })) {
        SetQuotesFullWidth(characters, glyphs);
    }

    advances.assign(codes.size(), 0);
    for (ShapedGlyph& glyph : glyphs) {
        glyph.advance *= characters[glyph.character].scale;
        glyph.offset *= characters[glyph.character].scale;
        advances[glyph.character] += glyph.advance;
    }
}

}  // namespace afterhours
