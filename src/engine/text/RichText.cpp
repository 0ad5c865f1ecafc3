/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their own style, and back
 * into plain text. The parser walks the bytes once: at each place it tries markup first, and
 * whatever is not accepted as markup is taken as one character. Tags change the parser's state,
 * and Emit copies that state into each character, so nothing later has to know about nesting.
 */
#include "engine/text/RichText.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>

#include "engine/text/Characters.h"

namespace afterhours {
namespace {

constexpr std::string_view TagNames[] = {"color", "size", "b", "i", "s", "u", "br", "sprite", "noparse"};
constexpr std::string_view EndOfNoParse = "</noparse>";
constexpr std::pair<std::string_view, char> Entities[] = {{"&lt;", '<'}, {"&gt;", '>'}};
constexpr char32_t Replacement = 0xFFFD;
constexpr float LargestScale = 20;

std::string_view Unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

// "150%", "+4" or "48", as a factor on the style's size.
std::optional<float> ParseScale(std::string_view text, float baseSize) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    // from_chars reads a minus but not a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view unit(end, text.data() + text.size());
    if (error != std::errc() || (!unit.empty() && unit != "%")) return std::nullopt;
    // With a base size of 32, "48" gives 1.5, "+4" gives 4 / 32 + 1 = 1.125, "-8" gives 0.75, and
    // "150%" gives 1.5 at any size.
    const float scale = unit == "%" ? number / 100 : number / baseSize + (relative ? 1 : 0);
    // A base size of 0 would give an infinity or no number at all; the tag then counts as text.
    return std::isfinite(scale) ? std::optional(Clamp(scale, 0.f, LargestScale)) : std::nullopt;
}

// `start` is what follows a "<" that is never closed.
bool IsCutTag(std::string_view start) {
    if (start.starts_with('/')) start.remove_prefix(1);
    if (start.starts_with("color=") || start.starts_with("size=") || start.starts_with("sprite ")) return true;
    // An empty start matches every name, so a lone "<" at the end of the text is dropped too,
    // while "<foo" stays text.
    return std::ranges::any_of(TagNames, [&](std::string_view name) { return name.starts_with(start); });
}

template <class T>
bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

// Succeeds on an empty stack as well, so a stray closing tag vanishes instead of showing as text.
template <class T>
bool Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
}

class Parser {
public:
    Parser(std::string_view text, const TextStyle& style) : text(text), style(style) {}

    // TakeMarkup either moves `at` on and returns true, or changes nothing and returns false;
    // TakeCharacter then takes at least one byte, so the loop always ends. The result is moved
    // out, so a parser serves for one call.
    std::vector<StyledCharacter> Parse() {
        while (at < text.size()) {
            if (!style.richText || !TakeMarkup(text.substr(at))) TakeCharacter();
        }
        return std::move(characters);
    }

private:
    bool TakeMarkup(std::string_view rest) {
        if (literal) return TakeEndOfLiteral(rest);
        return rest[0] == '<' ? TakeTag(rest) : rest[0] == '&' && TakeEntity(rest);
    }

    bool TakeEndOfLiteral(std::string_view rest) {
        // The comparison is with as much of the closing tag as the text still has room for: before
        // the end it must match in full, at the end "</nop" is enough.
        if (!EndOfNoParse.starts_with(rest.substr(0, EndOfNoParse.size()))) return false;
        literal = false;
        at += EndOfNoParse.size();
        return true;
    }

    bool TakeEntity(std::string_view rest) {
        for (const auto& [entity, code] : Entities) {
            // A lone "&" at the end is kept as text, but "&l" is taken for an entity cut short and
            // dropped.
            if (rest.size() < 2 || !entity.starts_with(rest.substr(0, entity.size()))) continue;
            if (rest.size() >= entity.size()) Emit(code);
            // For a cut entity this goes past the end of the text, which stops the loop in Parse.
            at += entity.size();
            return true;
        }
        return false;
    }

    bool TakeTag(std::string_view rest) {
        // Another "<" or a line break before the ">" makes this "<" plain text. For "<b>hi" `end`
        // is 2, the tag is "b" and three bytes are taken.
        const std::size_t end = std::min(rest.find_first_of("<>\n", 1), rest.size());
        const std::string_view tag = rest.substr(1, end - 1);
        const bool taken = end == rest.size() ? IsCutTag(tag) : rest[end] == '>' && ApplyTag(tag);
        // Only now does `at` move, so that a line break or picture emitted by the tag has the
        // offset of its "<".
        if (taken) at += end + 1;
        return taken;
    }

    bool ApplyTag(std::string_view tag) {
        if (const std::size_t equals = tag.find('='); equals != tag.npos) {
            return ApplyValue(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        }
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(scales);
        if (tag == "noparse") return literal = true;
        if (tag == "br") return Emit('\n');
        const bool closing = tag.starts_with('/');
        int* depth = DepthOf(tag.substr(closing ? 1 : 0));
        // Never below 0, so that in "</b><b>x" the stray closing tag does not cancel the opening
        // one and x is bold.
        if (depth) *depth = std::max(*depth + (closing ? -1 : 1), 0);
        return depth != nullptr;
    }

    bool ApplyValue(std::string_view name, std::string_view value) {
        if (name == "color") return Push(colors, Color::Parse(value));
        if (name == "size") return Push(scales, ParseScale(value, style.size));
        // The tag was split at its first "=", which leaves the attribute in the name. An unknown
        // picture leaves the whole tag as text.
        const Picture* picture = name == "sprite name" ? InlinePictures::Find(value) : nullptr;
        return picture && Emit(PicturePlaceholder, picture);
    }

    int* DepthOf(std::string_view name) {
        return name == "b"   ? &bold
               : name == "i" ? &italic
               : name == "s" ? &struck
               : name == "u" ? &underlined
                             : nullptr;
    }

    void TakeCharacter() {
        auto next = text.begin() + at;
        try {
            Emit(utf8::next(next, text.end()));
            at = next - text.begin();
        } catch (const utf8::exception&) {
            // One byte is skipped for each failure, so reading resumes at the next byte that
            // starts a valid character.
            Emit(Replacement);
            ++at;
        }
    }

    bool Emit(char32_t code, const Picture* picture = nullptr) {
        characters.push_back({.code = code,
                              .offset = at,
                              .scale = scales.empty() ? 1 : scales.back(),
                              .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                              .bold = style.bold || bold > 0,
                              .italic = style.italic || italic > 0,
                              .struck = struck > 0,
                              .underlined = underlined > 0,
                              .picture = picture});
        return true;
    }

    std::string_view text;
    const TextStyle& style;
    std::size_t at = 0;
    std::vector<StyledCharacter> characters;
    // Colours and sizes need stacks, to bring back the outer value on closing; the on-off styles
    // need only a depth.
    std::vector<Color> colors;
    std::vector<float> scales;
    int bold = 0, italic = 0, struck = 0, underlined = 0;
    bool literal = false;
};

}  // namespace

const Picture* InlinePictures::Find(std::string_view name) {
    for (const InlinePictures* asset : Assets::All<InlinePictures>()) {
        // The first match wins, and an entry hides a picture whose own name is the same.
        const auto entry = std::ranges::find(asset->pictures, name, &Entry::name);
        if (entry != asset->pictures.end()) return entry->picture;
    }
    return Assets::Find<Picture>(name);
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
    return Parser(text, style).Parse();
}

std::string PlainText(std::span<const StyledCharacter> characters) {
    std::string text;
    for (const StyledCharacter& character : characters) {
        if (!character.picture) utf8::append(character.code, std::back_inserter(text));
    }
    return text;
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char each : text) {
        // There is no entity for "&", so it is wrapped in a literal stretch: "&lt;" becomes
        // "<noparse>&</noparse>lt;" and shows as typed. A ">" starts no markup and can stay. Going
        // by bytes is enough, for no byte of a longer UTF-8 character equals either sign.
        escaped += each == '<' ? "&lt;" : each == '&' ? "<noparse>&</noparse>" : std::string(1, each);
    }
    return escaped;
}

std::string VisibleText(std::string_view richText) {
    return PlainText(ParseRichText(richText, {}));
}

}  // namespace afterhours
