/*
 * Reads text as UTF-8 that may be malformed. Character-wise functions decode through
 * TakeCodePoint, which shortens the view on each call, so their loops end, and yields U+FFFD for
 * broken bytes. The grapheme functions note the byte offset at which each code ends, ask
 * GraphemeEnds which codes complete a grapheme, and map the answer back to offsets in the original
 * text. Splitting and searching compare plain bytes, and case changes touch ASCII letters alone.
 */
#include "engine/core/Strings.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/Breaks.h"

namespace afterhours {
namespace {

constexpr char32_t Replacement = 0xFFFD;

int Utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& each : shifted) {
        // The bytes of a multi-byte character lie outside ASCII, so they pass through unchanged.
        if (each >= fromA && each < fromA + 26) each = static_cast<char>(each - fromA + toA);
    }
    return shifted;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    // std::from_chars takes no leading plus. "+5" becomes "5", while "+-5" is left as it is and
    // fails.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Rejects empty and out-of-range input, leftovers as in "12px", and the "inf" and "nan" that
    // from_chars accepts for floats.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

// The text must not be empty, since a byte is removed even on failure.
char32_t TakeCodePoint(std::string_view& text) {
    const char* next = text.data();
    try {
        const char32_t codePoint = utf8::next(next, text.data() + text.size());
        text.remove_prefix(next - text.data());
        return codePoint;
    } catch (const utf8::exception&) {
        // Skips one byte, not the whole broken sequence: a three-byte character that lacks its
        // last byte gives two replacements.
        text.remove_prefix(1);
        return Replacement;
    }
}

std::u32string CodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string ToUtf8(char32_t codePoint) {
    // Surrogates and values past the end of Unicode are replaced here, because the unchecked
    // append does not test for them.
    const bool isValid = codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
    std::string text;
    utf8::unchecked::append(isValid ? codePoint : Replacement, std::back_inserter(text));
    return text;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t each : codePoints) text += ToUtf8(each);
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += Utf16Units(TakeCodePoint(text));
    return units;
}

// Cuts at the last grapheme that fits whole into the given number of UTF-16 units, so the result
// may be shorter than asked.
std::string Utf16Prefix(std::string_view text, int units) {
    std::u32string codes;
    std::vector<std::size_t> ends;
    for (std::string_view rest = text; !rest.empty() && units > 0;) {
        const char32_t code = TakeCodePoint(rest);
        units -= Utf16Units(code);
        // A character of two units with one unit left is not taken, so no surrogate pair is split.
        if (units < 0) break;
        codes += code;
        ends.push_back(text.size() - rest.size());
    }
    // Whether the last grapheme taken is whole depends on what follows it.
    std::string_view rest = text.substr(ends.empty() ? 0 : ends.back());
    if (!rest.empty()) codes += TakeCodePoint(rest);
    const std::vector<bool> graphemeEnds = GraphemeEnds(codes);
    // Walks back to the last complete grapheme. For "e" with a combining accent and 1 unit, only
    // the "e" was taken and it ends no grapheme, so the result is empty.
    for (std::size_t at = ends.size(); at > 0; --at) {
        if (graphemeEnds[at - 1]) return std::string(text.substr(0, ends[at - 1]));
    }
    return {};
}

// Offsets come out ascending, which the binary search in GraphemeCut relies on. "e", a two-byte
// combining accent and "x" give 3 and 4.
std::vector<std::size_t> GraphemeEndOffsets(std::string_view text) {
    std::u32string codes;
    std::vector<std::size_t> ends;
    for (std::string_view rest = text; !rest.empty();) {
        codes += TakeCodePoint(rest);
        ends.push_back(text.size() - rest.size());
    }
    const std::vector<bool> graphemeEnds = GraphemeEnds(codes);
    std::vector<std::size_t> offsets;
    for (std::size_t at = 0; at < ends.size(); ++at) {
        if (graphemeEnds[at]) offsets.push_back(ends[at]);
    }
    return offsets;
}

std::size_t GraphemeCut(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text.size();
    // Whether a grapheme ends at a place depends on the character after it, which starts there and takes at most four
    // bytes; what starts later decides nothing within the bytes kept.
    constexpr std::size_t LongestCharacter = 4;
    const std::vector<std::size_t> ends = GraphemeEndOffsets(text.substr(0, bytes + LongestCharacter));
    // Finds the first end beyond the limit; the one before it is the longest cut that fits. With
    // ends 3 and 4, a limit of 3 keeps 3 bytes and a limit of 2 keeps none.
    const auto kept = std::ranges::upper_bound(ends, bytes);
    return kept == ends.begin() ? 0 : *std::prev(kept);
}

int GraphemeCount(std::string_view text) {
    return static_cast<int>(GraphemeEndOffsets(text).size());
}

// Only a start of the text is read, which grows until it holds that many graphemes and a code after them: whether a
// grapheme ends after a code depends on the codes before it and on the next one alone.
std::string GraphemePrefix(std::string_view text, int count) {
    if (count <= 0) return {};
    // Starts with room for two codes per grapheme. If long graphemes use that up, the next round
    // decodes twice as many from the start; doubling keeps the total work in proportion to what is
    // read.
    for (std::size_t most = 2 * static_cast<std::size_t>(count) + 2;; most *= 2) {
        std::u32string codes;
        std::vector<std::size_t> ends;
        std::string_view rest = text;
        while (!rest.empty() && codes.size() < most) {
            codes += TakeCodePoint(rest);
            ends.push_back(text.size() - rest.size());
        }
        const std::vector<bool> graphemeEnds = GraphemeEnds(codes);
        // The last code taken always ends a grapheme, unless the text goes on.
        const std::size_t known = rest.empty() ? codes.size() : codes.size() - 1;
        int found = 0;
        for (std::size_t at = 0; at < known; ++at) {
            if (graphemeEnds[at] && ++found == count) return std::string(text.substr(0, ends[at]));
        }
        // The whole text holds fewer graphemes than asked for, or just as many.
        if (rest.empty()) return std::string(text);
    }
}

bool IsSpace(char32_t codePoint) {
    constexpr std::u32string_view Spaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (codePoint >= 0x2000 && codePoint <= 0x200A) || Spaces.find(codePoint) != Spaces.npos;
}

// Holds for empty text as well.
bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        if (!IsSpace(TakeCodePoint(text))) return false;
    }
    return true;
}

bool ShowsNothing(std::string_view text) {
    while (!text.empty()) {
        if (!ShowsNothingAlone(TakeCodePoint(text))) return false;
    }
    return true;
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    // `rest` is already past the code being tested, and `text` follows only if that was a space,
    // so it stops in front of the first other character.
    for (std::string_view rest = text; !rest.empty() && IsSpace(TakeCodePoint(rest));) text = rest;
    return std::string(text);
}

std::string TrimEnd(std::string_view text) {
    // Reads forward and remembers where the last character other than a space ended: "a b  " gives
    // 3, and blank text gives 0.
    size_t length = 0;
    for (std::string_view rest = text; !rest.empty();) {
        if (!IsSpace(TakeCodePoint(rest))) length = text.size() - rest.size();
    }
    return std::string(text.substr(0, length));
}

std::string OneLine(std::string_view text) {
    std::u32string codes = CodePoints(text);
    // Drops control characters and line separators without putting a space in their place: "a", a
    // line break and "b" become "ab".
    std::erase_if(codes, [](char32_t each) {
        return each < U' ' || (each >= U'\x7f' && each <= U'\x9f') || each == U'\u2028' || each == U'\u2029';
    });
    return ToUtf8(codes);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 again and again, so the text is then one single
        // part.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        // With Keep, "a,,b" gives "a", "" and "b", and "a," ends in an empty part; otherwise the
        // empty ones are left out.
        if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
        if (end == text.npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

// What is put in is not searched again, so `to` may contain `from`. An empty `from` changes
// nothing, as Split then returns the text whole.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

// An empty part is found in every text, also in an empty one.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

}  // namespace afterhours
